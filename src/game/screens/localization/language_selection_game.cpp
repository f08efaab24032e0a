/*
 * Offers the languages as upper-case culture codes and loads the one that is picked. The options
 * are built from `cultures` in the same order, so the drop-down's index is also the index into
 * that list; sorting or filtering one without the other would select the wrong language. The list
 * is built once, on the first frame, before an entry is preselected.
 */
#include "game/screens/localization/language_selection_game.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/controls/dropdown.h"
#include "game/board/level/crossscene_data.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

constexpr std::string_view kSimplifiedChinese = "Chinese (Simplified)";

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const std::string& path : Resources::Current().List("Localization", ".txt")) {
        // Keeps what follows the first slash. Without a slash, `npos + 1` wraps to 0 and the whole
        // path stays.
        names.push_back(path.substr(path.find('/') + 1));
        LogInfo("name ---->>>{}", names.back());
    }
    return names;
}

// The platform names its cultures in English.
std::string_view DisplayName(const Culture& culture) {
    return culture.englishName;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char matters: `toupper` is undefined for the negative values that a
    // plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

void CurtureTuple::Describe(Fields& fields) {
    fields("culture", culture);
}

void LanguageSelectionGame::Describe(Fields& fields) {
    fields("extraLanguages", extraLanguages);
    fields.Operation("OnChangeLanguage", this, &LanguageSelectionGame::OnChangeLanguage);
}

void LanguageSelectionGame::OnFirstFrame() {
    Dropdown = GetComponent<qb::Dropdown>();
    ListCultures();

    std::vector<std::string> options;
    for (const Culture& culture : cultures) {
        LogInfo("DisplayName ---->>>{} EnglishName={}", DisplayName(culture), culture.englishName);
        options.push_back(UpperCase(culture.code));
    }
    Dropdown->SetOptions(std::move(options));
    Preselect();
}

void LanguageSelectionGame::ListCultures() {
    const std::vector<std::string> tables = TableNames();
    for (const Culture& culture : KnownCultures()) {
        const bool hasTable = std::ranges::count(tables, DisplayName(culture)) > 0;
        // Simplified Chinese is passed over even if it has a table; it gets into the list only
        // through `extraLanguages`.
        if (hasTable && DisplayName(culture) != kSimplifiedChinese) cultures.push_back(culture);
    }
    for (const CurtureTuple& extra : extraLanguages) {
        if (const Culture* culture = FindCulture(extra.culture)) {
            cultures.push_back(*culture);
            // The option shows the code as it was listed, so "zh-CN" reads "ZH-CN" whatever code
            // the found culture carries.
            cultures.back().code = extra.culture;
        } else {
            LogError("{}: no culture has the code \"{}\"", DebugName(), extra.culture);
        }
    }
}

void LanguageSelectionGame::Preselect() {
    // `LanguageInUse` is a table's name, which is why it is compared with the English name and not
    // with the code. If neither it nor Simplified Chinese is listed, the drop-down keeps its
    // index.
    auto chosen = std::ranges::find(cultures, LocalizationManager::LanguageInUse(), &Culture::englishName);
    if (chosen == cultures.end())
        chosen = std::ranges::find(cultures, kSimplifiedChinese, &Culture::englishName);
    if (chosen != cultures.end()) Dropdown->SetIndex(static_cast<int>(chosen - cultures.begin()));
}

const Culture& LanguageSelectionGame::GetSelectedLanguage() const {
    // `at` throws for an index outside the list, as with an empty list or a negative index.
    return cultures.at(Dropdown->Index());
}

void LanguageSelectionGame::OnChangeLanguage() {
    const std::string name(GetSelectedLanguage().englishName);
    LocalizationManager::LoadLanguage(name);
    // Remembered across scenes: `GetSystemLanguage` returns this pick before it looks at anything
    // else.
    CrosssceneData::selectedLanguage = name;
}

}  // namespace qb
