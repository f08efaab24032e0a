#include "game/flow/debug_settings.h"

#include "engine/resources/resources.h"

namespace qb {
namespace {

// A key is written as its lower-case character, or by one of these names.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"None", Key::None}, {"Escape", Key::Escape}, {"Space", Key::Space},
    {"Tab", Key::Tab},   {"Return", Key::Return}, {"Backspace", Key::Backspace},
};

void ReadKey(Fields& fields, std::string_view field, Key& key) {
    const std::optional<Value> value = fields.Take(field);
    if (!value) return;
    const std::string& name = value->Text();
    const auto named = std::ranges::find(kKeyNames, name, &std::pair<std::string_view, Key>::first);
    if (named == std::end(kKeyNames) && name.size() != 1) value->Fail("unknown key \"" + name + "\"");
    key = named == std::end(kKeyNames) ? Key{name[0]} : named->second;
}

}  // namespace

DebugSettings DebugSettings::Load() {
    return LoadAsset<DebugSettings>("Scriptable/DebugSettings");
}

void DebugSettings::Describe(Fields& fields) {
    fields("AI", AI);
    fields("testLevel", testLevel);
    fields("TimeScaleUI", TimeScaleUI);
    fields("TimeScaleItems", TimeScaleItems);
    fields("enableHotkeys", enableHotkeys);
    ReadKey(fields, "Win", Win);
    ReadKey(fields, "Lose", Lose);
    ReadKey(fields, "Restart", Restart);
    ReadKey(fields, "SubSwitch", SubSwitch);
    ReadKey(fields, "Back", Back);
    ReadKey(fields, "Regen", Regen);
    fields("TestLanguage", TestLanguage);
}

}  // namespace qb
