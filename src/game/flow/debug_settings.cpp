/*
 * Loads the debug options as an asset and pairs each option with the name it is known by.
 */
#include "game/flow/debug_settings.h"

#include "engine/input/input.h"
#include "engine/resources/resources.h"

namespace qb {

DebugSettings DebugSettings::Load() {
    return LoadAsset<DebugSettings>("Scriptable/DebugSettings");
}

// The names are separate strings, so renaming a member does not change its entry, and a new member
// needs a line here to be passed on.
void DebugSettings::Describe(Fields& fields) {
    fields("BonusCombinesShowLog", BonusCombinesShowLog);
    fields("DestroyLog", DestroyLog);
    fields("FallingLog", FallingLog);
    fields("StackTrace", StackTrace);
    fields("ShowLogImmediately", ShowLogImmediately);
    fields("AI", AI);
    fields("testLevel", testLevel);
    fields("TimeScaleUI", TimeScaleUI);
    fields("TimeScaleItems", TimeScaleItems);
    fields("enableHotkeys", enableHotkeys);
    fields("Win", Win);
    fields("Lose", Lose);
    fields("Restart", Restart);
    fields("SubSwitch", SubSwitch);
    fields("Back", Back);
    fields("Regen", Regen);
    fields("TestLanguage", TestLanguage);
}

}  // namespace qb
