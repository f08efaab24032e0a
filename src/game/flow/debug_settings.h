#pragma once

#include <string>

#include "engine/services/input_source.h"

namespace qb {

class Fields;

struct DebugSettings {
    // Reads "Scriptable/DebugSettings".
    static DebugSettings Load();
    void Describe(Fields& fields);

    // Traces of bonus patterns, destruction and falling; the debug log sink discards them.
    bool BonusCombinesShowLog = false;
    bool DestroyLog = false;
    bool FallingLog = false;
    bool StackTrace = false;
    bool ShowLogImmediately = false;
    // Auto-play: the hint search makes the moves, and a decided level starts again.
    bool AI = false;
    // The level that auto-play starts by itself; 0 for none.
    int testLevel = 0;
    float TimeScaleUI = 1;
    float TimeScaleItems = 1;

    bool enableHotkeys = true;
    Key Win = Key::None;
    Key Lose = Key::None;
    Key Restart = Key::None;
    Key SubSwitch = Key::None;
    Key Back = Key::None;
    Key Regen = Key::None;

    // Stands in for the device's language when set.
    std::string TestLanguage;
};

}  // namespace qb
