/*
 * Reads the goal definitions that levels share, and each level's choice among them. The
 * definitions come from one cached asset; a level writes a goal's name, which is resolved to a
 * pointer into that asset's list. The list must therefore not grow or be reordered while goals
 * point into it.
 */
#include "game/board/targets/target_container.h"

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "game/board/level/unused_fields.h"

namespace qb {

void SpriteObject::Describe(Fields& fields) {
    fields("icon", icon);
    fields("uiSprite", uiSprite);
}

void SprArray::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void LocalizationIndexFolder::Describe(Fields& fields) {
    fields("description", description);
    fields("failed", failed);
}

void TargetContainer::Describe(Fields& fields) {
    fields("name", name);
    fields("localization", localization);
    fields("collectAction", collectAction);
    fields("setCount", setCount);
    fields("CanSwithSublevel", CanSwithSublevel);
    fields("defaultSprites", defaultSprites);
    fields("templates", templates);
}

std::string TargetContainer::GetDescription() const {
    return localization.description.Localized();
}

std::string TargetContainer::GetFailedDescription() const {
    return localization.failed.Localized();
}

const TargetEditorScriptable& TargetEditorScriptable::Load() {
    constexpr std::string_view kPath = "Levels/TargetEditorScriptable";
    return Resources::Current().Cached<TargetEditorScriptable>(
        kPath, [&] { return LoadAsset<TargetEditorScriptable>(kPath); });
}

void TargetEditorScriptable::Describe(Fields& fields) {
    fields("targets", targets);
}

const TargetContainer* TargetEditorScriptable::GetTargetbyName(std::string_view name) const {
    // The name must match exactly, case included; of two definitions with the same name the first
    // is taken.
    const auto found = std::ranges::find(targets, name, &TargetContainer::name);
    return found == targets.end() ? nullptr : &*found;
}

void Read(const Value& value, const TargetContainer*& out) {
    // Reading a level can load the shared definitions here, on first need. An unknown name leaves
    // out null and is reported at the value that holds it.
    out = TargetEditorScriptable::Load().GetTargetbyName(value.Text());
    if (!out) value.Fail(fmt::format("unknown goal \"{}\"", value.Text()));
}

void TargetObject::Describe(Fields& fields) {
    fields("targetType", targetType);
    fields("sprites", sprites);
    fields("CountDrawer", CountDrawer);
    fields("NotFinishUntilMoveOut", NotFinishUntilMoveOut);
    fields("ShowTheScoreForStar", ShowTheScoreForStar);
}

void TargetLevel::Describe(Fields& fields) {
    SkipUnused(fields, {"targetsEditor"});
    const std::optional<Value> list = fields.Take("targets");
    // Without the key the list stays as it is.
    if (!list) return;
    Read(*list, targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        TargetObject& goal = targets[i];
        // Reported at the goal's own entry, and before the definition is used on the next line.
        if (!goal.targetType) (*list)[i].Fail("\"targetType\" is missing");
        const std::vector<SprArray>& defaults = goal.targetType->defaultSprites;
        // A goal that lists no sprites gets a copy of the first default set; one that lists a
        // single sprite keeps just that one. A definition without defaults leaves the list empty.
        if (goal.sprites.empty() && !defaults.empty()) goal.sprites = defaults.front().sprites;
    }
}

}  // namespace qb
