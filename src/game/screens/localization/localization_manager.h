#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/base/reset_each_run.h"
#include "engine/scene/component.h"

namespace qb {

struct DebugSettings;

// Holds the table of numbered texts in the player's language. The first one outlives scene loads.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> THIS;
    // `defaultText` when the table has no text for the id, but the empty text while no table is loaded.
    static std::string GetText(int instanceId, std::string_view defaultText);
    // That text with `number` in the place of its "{0}".
    static std::string Format(int instanceId, std::string_view defaultText, int number);
    // Falls back to English when there is no table of that name.
    static void LoadLanguage(const std::string& language);
    // Raised after a load, so that the texts already on screen follow the new table.
    static inline Event<> OnLanguageChanged;
    // The name of the table that was loaded last.
    static const std::string& LanguageInUse() { return languageInUse; }
    // The language to start in: the player's pick, else on a desktop the test language, else the device's.
    static std::string GetSystemLanguage(const DebugSettings& debugSettings);

private:
    void OnCreate() override;

    static inline std::map<int, std::string> _dic;
    static inline std::string languageInUse;
    static inline const ResetEachRun resets{_dic, languageInUse};
};

}  // namespace qb
