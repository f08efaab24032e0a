/*
 * Keeps values in static members, so no scene object owns them.
 */
#pragma once

#include <string>

#include "engine/base/reset_each_run.h"

namespace qb {

// Values that outlive scene loads.
class CrosssceneData {
public:
    static inline bool openNextLevel = false;
    static inline bool win = false;
    static inline int passLevelCounter = 0;  // levels started
    static inline int totalLevels = 0;
    static inline std::string selectedLanguage;

private:
    // A value added above must be listed here too, or it is not reset with the others.
    static inline const ResetEachRun resets{openNextLevel, win, passLevelCounter, totalLevels,
                                            selectedLanguage};
};

}  // namespace qb
