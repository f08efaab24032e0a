/*
 * Runs the effects of a multicolour. Check picks one by the swap partner's kind, and Destroy
 * handles a hit from elsewhere. A plain partner leads to DestroyColor and a bonus to
 * SetTypeByColor, which converts the colour and then destroys it; both are paced by IterateItems.
 * Two multicolours clear the board by columns in DestroyDoubleBombCor. `sweep` holds the running
 * routine, and `activated` stops Destroy from starting another after Check has fired.
 */
#include "game/pieces/kinds/item_multicolor.h"

#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/targets/target.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/pieces/kinds/item_marmalade.h"
#include "game/screens/effects/lightning.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr size_t kPiecesPerBeat = 2;
constexpr float kBeatSeconds = 0.2f;
constexpr float kColumnSeconds = 0.1f;

// Never the level's last colour.
int RandomColor() {
    // The upper end is left out of the draw: a colorLimit of 6 gives 0 to 4.
    return RulesRandom().Range(0, LevelManager::THIS->levelData->colorLimit - 1);
}

}  // namespace

void ItemMulticolor::Describe(Fields& fields) {
    Item::Describe(fields);
    fields("lightningTemplate", lightningTemplate);
}

// A reused multicolour starts without the jelly of its last use.
void ItemMulticolor::InitItem() {
    Item::InitItem();
    // If `activated` stayed set from the last use, Destroy would ignore the first hit of the new
    // one.
    activated = jellySpread = false;
}

void ItemMulticolor::Check(Ref<Item> item1, Ref<Item> item2) {
    // Jelly under either piece is enough. The flag is read later, as the sweep reaches each piece.
    if (item1->square->type == SquareTypes::JellyBlock ||
        (item2 && item2->square && item2->square->type == SquareTypes::JellyBlock)) {
        jellySpread = true;
    }
    if (item2 && !item2->Combinable && item2->currentType != ItemsTypes::MULTICOLOR) return;
    MarkDestroying();
    if (!item2) return;

    switch (item2->currentType) {
        case ItemsTypes::NONE:
            // The partner's colour is read here, before the next line destroys it.
            sweep = StartRoutine(DestroyColor(item2->color()));
            item2->DestroyItem();
            activated = true;
            break;
        case ItemsTypes::MULTICOLOR:
            item2->SmoothDestroy();
            // The sweep outlives this call, so the callback holds both pieces by Ref. It removes
            // them after the last column, whichever order they were passed in.
            sweep = StartRoutine(DestroyDoubleBombCor([item1, item2, self = Ref<Item>(this)] {
                const Ref<Item> other = item1 == self ? item2 : item1;
                if (other) other->SmoothDestroy();
                if (self) self->SmoothDestroy();
            }));
            activated = true;
            break;
        case ItemsTypes::MARMALADE:
            destroying = false;
            // Started on the level manager, not on this piece as the sweeps above are; the handle
            // is still kept here so that Sweeping can report it.
            sweep = LevelManager::THIS->StartRoutine(SetTypeByColor(item2));
            activated = true;
            break;
        case ItemsTypes::PACKAGE:
        case ItemsTypes::VERTICAL_STRIPED:
        case ItemsTypes::HORIZONTAL_STRIPED:
            sweep = LevelManager::THIS->StartRoutine(SetTypeByColor(item2));
            activated = true;
            break;
        default: break;
    }
}

void ItemMulticolor::Destroy(Ref<Item> item1, Ref<Item> item2) {
    if (activated) return;
    // With a partner given, only item1 goes and no colour is swept.
    if (item2) {
        if (item1) item1->SmoothDestroy();
        return;
    }
    // Unlike a marmalade or a package, a multicolour under wire still fires after hitting the
    // wire.
    if (square->type == SquareTypes::WireBlock) square->DestroyBlock();
    sweep = StartRoutine(DestroyColor(explodedItem ? explodedItem->color() : RandomColor()));
}

Routine ItemMulticolor::DestroyColor(int p) {
    SoundBase::Play(&SoundBase::colorBombExpl);
    Items items = field->GetItemsByColor(p);
    // The list may hold this piece, which has to last until the end because every bolt starts from
    // its position.
    std::erase(items, Ref<Item>(this));
    const std::function<void(Item&)> destroy = [this](Item& item) {
        CreateLightning(Object().Position(), item.Object().Position());
        item.DestroyItem({.showScore = true, .explodedItem = this, .explEffect = true});
    };
    co_await IterateItems(items, destroy);
    LevelManager::THIS->FindMatches();
    SmoothDestroy();
}

Routine ItemMulticolor::SetTypeByColor(Ref<Item> item2) {
    // Read now: the partner goes off and back to its pool, and may be handed out in another colour before the
    // sweep ends.
    const int swept = item2->color();
    Items plain = field->GetItemsByColor(swept);
    // Bonuses of the colour keep their kind here. They still go in the end, since DestroyColor
    // gathers the colour afresh.
    std::erase_if(plain, [this](const Ref<Item>& item) {
        return item->currentType != ItemsTypes::NONE || item == this;
    });
    const ItemsTypes kind = item2->currentType;
    // One object shared as marmaladeTarget by the pieces being turned, and destroyed when the
    // turning is over.
    const Ref<SceneObject> placeholder = SceneObject::Create("Claimed");
    item2->DestroyItem();

    const std::function<void(Item&)> convert = [this, kind, placeholder](Item& item) {
        // Drawn anew for each piece, so a striped partner yields a mix of both directions whatever
        // its own was.
        item.SetNextType(IsStriped(kind) ? RandomStriped() : kind);
        item.marmaladeTarget = placeholder;
        item.ChangeType();
        CreateLightning(Object().Position(), item.Object().Position());
    };
    co_await IterateItems(plain, convert);
    if (placeholder) placeholder->Destroy();

    if (kind == ItemsTypes::MARMALADE) LevelManager::THIS->FindMatches();
    // ChangeType put successors in the cells, so the pieces in `plain` are out of date. The
    // successors were made in the same colour, which is how this second pass finds them.
    co_await DestroyColor(swept);
    activated = true;
}

// A piece on the list that went back to its pool and was handed out again is another piece by now, maybe of
// another colour, and is left alone.
Routine ItemMulticolor::IterateItems(Items items, std::function<void(Item&)> action) {
    const std::vector<ItemInPlay> entries(items.begin(), items.end());
    // Five pieces make pauses after the second, the fourth and the end, 0.6 s in all. A single
    // piece gives a beat of 1. An empty list gives 0, but the loop body with its remainder is then
    // never entered.
    const size_t perBeat = std::min(items.size(), kPiecesPerBeat);
    size_t n = 0;
    for (const ItemInPlay& entry : entries) {
        const Ref<Item> item = entry.Get();
        if (!item) continue;
        ++n;
        // Spread before the action, which may take the piece off its cell.
        if (jellySpread && item->square) item->square->SetType(SquareTypes::JellyBlock);
        action(*item);
        if (n % perBeat == 0) co_await Seconds(kBeatSeconds);
    }
    co_await Seconds(kBeatSeconds);
}

void ItemMulticolor::DestroyDoubleMulticolor(int /*col*/, std::function<void()> callback) {
    sweep = StartRoutine(DestroyDoubleBombCor(std::move(callback)));
}

Routine ItemMulticolor::DestroyDoubleBombCor(std::function<void()> callback) {
    const LevelManager& level = *LevelManager::THIS;
    for (int col = 0; col < field->fieldData.maxCols; ++col) {
        Items items = level.GetColumn(col);
        // Pieces already marked are left alone. After Check that includes this one, whose position
        // the remaining columns still need.
        std::erase_if(items, [](const Ref<Item>& item) { return item->destroying; });
        for (const Ref<Item>& item : items) {
            item->globalExplEffect = true;
            // Has to be set before DestroyItem, because the marmalade's Destroy reads it to decide
            // on a launch.
            if (const auto marmalade = item.As<ItemMarmalade>()) marmalade->noMarmaladeLaunch = true;
            CreateLightning(Object().Position(), item->Object().Position());
            if (jellySpread && item->square) item->square->SetType(SquareTypes::JellyBlock);
            item->DestroyItem();
        }
        if (level.AdditionalSettings.DoubleMulticolorDestroySquaresAndSpreadJelly) {
            for (const Ref<Square>& cell : level.GetColumnSquare(col)) {
                CreateLightning(Object().Position(), cell->Object().Position());
                // The block is hit before the jelly is laid, since SetType would replace the type
                // tested here.
                if (cell->type == SquareTypes::SolidBlock) cell->DestroyBlock();
                if (jellySpread) cell->SetType(SquareTypes::JellyBlock);
            }
        }
        // Each piece counts towards the goals when its own destruction reports it; a second report here
        // would count it twice.
        if (level.AdditionalSettings.MulticolorSpreadJellyOnlyUnder) {
            // Holds the next column back until the pieces of this one have finished their
            // destruction.
            co_await WaitWhileDestroyPipeline(items);
        }
        // Paces the sweep: nine columns take at least 0.9 s.
        co_await Seconds(kColumnSeconds);
    }
    if (callback) callback();
}

void ItemMulticolor::CreateLightning(Vec2 pos1, Vec2 pos2) const {
    lightningTemplate.Instantiate()->GetComponent<Lightning>()->SetLight(pos1, pos2);
}

}  // namespace qb
