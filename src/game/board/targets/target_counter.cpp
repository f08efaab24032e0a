/*
 * Follows a goal from a report to the panel: a piece or cell is tested for the goal's sprites, a
 * copy of its picture flies off, and the count falls when the copy lands. The collecting action
 * picks the path, since a Spread goal turns squares into jelly and a Clear goal scans the scene's
 * marks. A stars goal recomputes its count from the score or the stars instead. When a landing
 * brings the count to zero, the level is asked to check for win or loss.
 */
#include "game/board/targets/target_counter.h"

#include "engine/animation/tween.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/board/targets/flights.h"
#include "game/board/targets/target_component.h"
#include "game/board/targets/target_gui.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kStarPulseInterval = 5;
constexpr float kStarPulseScale = 1.2f, kStarPulseSeconds = 0.4f;
constexpr int kStarPulses = 4;
// The icons whose pieces fly at a smaller scale.
constexpr std::array<std::string_view, 3> kSmallIconMarks{"game_item_a", "game_item_c_1", "game_item_c_2"};

Sprite IconOf(const SpriteList& sprites) {
    // The marked icon wins, else the first; an empty list gives an empty sprite.
    const auto marked = std::ranges::find_if(sprites, &SpriteObject::uiSprite);
    if (marked != sprites.end()) return marked->icon;
    return sprites.empty() ? Sprite() : sprites.front().icon;
}

Template TemplateOf(const TargetContainer& definition) {
    return definition.templates.empty() ? Template() : definition.templates.front();
}

void PulseForEver(Ref<SceneObject> star, Ref<TargetGUI> gui, Ref<TargetCounter> goal) {
    gui->CallAfter(kStarPulseInterval, [=] {
        // The timer fires once and is set again below. Binding the counter to another entry, or
        // losing the star or the counter, ends the chain here.
        if (!star || !goal || goal->TargetGui != gui) return;
        Tween::Scale(*star, Vec2(kStarPulseScale), kStarPulseSeconds).PingPong(kStarPulses);
        PulseForEver(star, gui, goal);
    });
}

}  // namespace

// targetLevel is set first because later members read the definition through it, so targetType
// must not be null.
TargetCounter::TargetCounter(const TargetObject& targetObject)
    : targetLevel(targetObject.targetType),
      collectingAction(targetLevel->collectAction),
      targetTemplate(TemplateOf(*targetLevel)),
      extraObject(IconOf(targetObject.sprites)),
      count(targetObject.CountDrawer),
      NotFinishUntilMoveOut(targetObject.NotFinishUntilMoveOut),
      showScores(IsTargetStars() && targetObject.ShowTheScoreForStar) {
    for (const SpriteObject& sprite : targetObject.sprites) extraObjects.push_back(sprite.icon);
    const LevelData& level = *LevelData::THIS;
    const std::array starScores{level.star1, level.star2, level.star3};
    // For a goal in points, CountDrawer picks a star: 2 becomes the level's star2 score. Numbers
    // outside 1 to 3 stay as they are.
    if (showScores && count >= 1 && count <= std::ssize(starScores)) count = starScores[count - 1];
    // The sprites must be listed by now, because a count from the boards compares pictures with
    // them. A goal not counted that way gets its number back unchanged.
    count = GetCountForSquares(false);
    Savecount = count;
}

bool TargetCounter::IsGoalSprite(Sprite sprite) const {
    return std::ranges::find(extraObjects, sprite) != extraObjects.end();
}

bool TargetCounter::IsGoalSpriteName(Sprite sprite) const {
    // Two different sprites with the same name match here, unlike in IsGoalSprite; empty ones do
    // not.
    return sprite && std::ranges::any_of(extraObjects,
                                         [&](Sprite goal) { return goal && goal.Name() == sprite.Name(); });
}

void TargetCounter::CheckTarget(const std::vector<Ref<Item>>& items) {
    for (const Ref<Item>& item : items) {
        if (item) OnCheckTarget(*item, item->Object());
    }
}

void TargetCounter::CheckTarget(const std::vector<Ref<Square>>& squares, bool afterDestroy) {
    switch (collectingAction) {
        case CollectingTypes::Spread: return Spread(squares);
        case CollectingTypes::Clear:
            if (!afterDestroy) CheckClearedBlocks();
            return;
        case CollectingTypes::Destroy:
        case CollectingTypes::ReachBottom:
            for (const Ref<Square>& square : squares) {
                if (square) OnCheckTarget(*square, square->Object());
            }
    }
}

// Every goal block that is on top wherever it lies, not only the one whose check asked.
void TargetCounter::CheckClearedBlocks() {
    for (const Ref<TargetComponent>& mark : Scene::FindAll<TargetComponent>()) {
        const Ref<SpriteRenderer> renderer = mark->GetComponent<SpriteRenderer>();
        const Ref<Square> block = mark->GetComponent<Square>();
        if (renderer && block && IsGoalSprite(renderer->sprite) && block->IsCleared())
            OnCheckTarget(*block, block->Object());
    }
}

void TargetCounter::Spread(const std::vector<Ref<Square>>& squares) const {
    const auto covered = [this](const Ref<Square>& square) {
        return square && CountGoalSprites(*square) > 0;
    };
    // One covered cell is enough for the whole group: if one of five is covered, the empty squares
    // among them turn to jelly. Squares of another type are left alone.
    if (std::ranges::none_of(squares, covered)) return;
    for (const Ref<Square>& square : squares) {
        if (square && square->type == SquareTypes::EmptySquare) square->SetType(SquareTypes::JellyBlock);
    }
}

void TargetCounter::CheckBottom() {
    for (const Ref<Square>& exit : LevelManager::THIS->field()->GetBottomRow()) {
        const Ref<Item> item = exit->item;
        // A piece still falling is left for a later check.
        if (!item || item->falling || !IsGoalSpriteName(item->GetSprite())) continue;
        OnCheckTarget(*item, item->Object());
        // Comes after the report, which needs the piece's picture. The piece goes even when the
        // count is already zero and nothing flies.
        item->DestroyBehaviour();
    }
}

void TargetCounter::OnCheckTarget(const ISquareItemCommon& thing, const SceneObject& object) {
    // Must precede the test below, which would otherwise judge a stars goal by an old count.
    if (IsTargetStars()) RefreshStars();
    if (count < 1 || (collectingAction == CollectingTypes::ReachBottom && !thing.IsBottom())) return;

    Ref<SpriteRenderer> topmost;
    for (const Ref<SpriteRenderer>& renderer : thing.GetSpriteRenderers()) {
        if (!IsGoalSprite(renderer->sprite)) continue;
        // One report sends off one picture, the goal sprite drawn on top; at equal order the first
        // found stays.
        if (!topmost || renderer->sortingOrder > topmost->sortingOrder) topmost = renderer;
    }
    if (topmost) Collect(topmost->Object(), object.LocalScale());
}

void TargetCounter::Collect(SceneObject& picture, Vec2 scale) {
    // One hit is reported several times on its way; the cell's flight stands for all of them.
    const Ref<Square> block = picture.GetComponent<Square>();
    if (block && IsFlightUnderWay(block->hashCode)) return;
    const std::string& icon = extraObject.Name();
    if (std::ranges::any_of(kSmallIconMarks,
                            [&](std::string_view mark) { return icon.find(mark) != std::string::npos; }))
        scale *= kFlyingBlockScale;

    const Ref<AnimateItems> flight = FlyToPanel(picture, icon, scale, [self = Ref(this)] {
        // The counter may be gone when the copy lands, so the reference is tested. Until then the
        // stored count is not lowered by this flight.
        if (self) self->changeCount(-1);
    });
    // Ties the flight to its cell, so that further reports of the cell can be recognised while the
    // copy is in the air.
    if (block) flight->linkObjectHash = block->hashCode;
}

void TargetCounter::RefreshStars() {
    // With 1000 points to reach and a score of 700, 300 are left; a score of 1200 gives 0.
    count = std::max(Savecount - (showScores ? LevelManager::Score : LevelManager::THIS->stars), 0);
}

void TargetCounter::changeCount(int i) {
    count = std::max(count + i, 0);
    // While the drag is blocked, no check is asked for from here.
    if (count == 0 && !LevelManager::THIS->DragBlocked()) LevelManager::THIS->CheckWinLose();
}

void TargetCounter::BindGUI(Ref<TargetGUI> gui) {
    TargetGui = gui;
    if (!IsTargetStars() || showScores) return;
    const Ref<SceneObject> stars = Scene::Find("ProgressBar/Stars");
    // A goal of 2 stars pulses the child at index 1; the range test keeps the index within the
    // children.
    if (stars && Savecount >= 1 && Savecount <= stars->ChildCount()) {
        PulseForEver(stars->Child(Savecount - 1), gui, this);
    }
}

}  // namespace qb
