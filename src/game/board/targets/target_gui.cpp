/*
 * Shows a goal's remaining count, swaps it for a tick or a cross, and tells flying copies where to
 * land. Binding links entry and counter both ways; from then on each update writes the stored
 * count into the label, and a timed routine reads that text back to choose the mark. The label's
 * text is thus state as well as display.
 */
#include "game/board/targets/target_gui.h"

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "game/board/targets/target_counter.h"
#include "game/flow/level_manager.h"

namespace qb {
namespace {

constexpr float kMarkInterval = 0.2f;

template <class Match>
Vec2 PositionOfEntry(Match match) {
    // An entry switched on itself counts first; with none, any entry still gives a place to fly to.
    const std::vector<Ref<TargetGUI>> entries = Scene::FindAll<TargetGUI>(Search::IncludeInactive);
    if (entries.empty()) return kZero;
    const auto found = std::ranges::find_if(
        entries, [&](const Ref<TargetGUI>& entry) { return entry->Object().ActiveSelf() && match(*entry); });
    return (found == entries.end() ? entries.front() : *found)->Object().Position();
}

bool LevelIsLost() {
    if (!LevelManager::THIS) return false;
    const GameState state = LevelManager::GetGameStatus();
    // PreFailed already counts as lost, before the game is over.
    return state == GameState::PreFailed || state == GameState::GameOver;
}

}  // namespace

Vec2 TargetGUI::GetTargetGUIPosition(std::string_view spriteName) {
    return PositionOfEntry([=](const TargetGUI& entry) { return entry.image->sprite.Name() == spriteName; });
}

Vec2 TargetGUI::GetTargetGUIPosition(int color) {
    return PositionOfEntry([=](const TargetGUI& entry) { return entry.color == color; });
}

void TargetGUI::Describe(Fields& fields) {
    fields("image", image);
    fields("text", text);
    fields("check", check);
    fields("uncheck", uncheck);
}

void TargetGUI::SetSprite(Sprite sprite) {
    image->sprite = sprite;
}

void TargetGUI::BindTargetGUI(Ref<TargetCounter> subTarget) {
    subTargetContainer = subTarget;
    // The counter must know its entry before any star pulse comes due, since a pulse stops when
    // the two no longer match.
    subTarget->BindGUI(this);
    if (subTarget->extraObject) color = subTarget->color;
    // The first number is counted afresh; later updates read the stored one.
    ShowCount(subTarget->GetCount(false));
}

void TargetGUI::UpdateText() {
    ShowCount(subTargetContainer->GetCount(true));
}

void TargetGUI::ShowCount(int count) {
    text->text = std::to_string(count);
}

void TargetGUI::OnEnable() {
    // Both marks start hidden, because the routine waits one interval before it first sets them.
    check->SetActive(false);
    uncheck->SetActive(false);
    StartRoutine(KeepMarksCurrent());
}

void TargetGUI::OnUpdate() {
    if (subTargetContainer) UpdateText();
}

Routine TargetGUI::KeepMarksCurrent() {
    while (true) {
        co_await Seconds(kMarkInterval);
        // Relies on ShowCount writing the bare number.
        const bool met = text->text == "0";
        // Met outranks lost: a goal at 0 keeps its tick when the level fails.
        const bool missed = !met && LevelIsLost();
        check->SetActive(met);
        uncheck->SetActive(missed);
        // So exactly one of tick, cross and number is switched on.
        text->Object().SetActive(!met && !missed);
    }
}

}  // namespace qb
