/*
 * Chooses a language, finds the table that serves it and parses that table into a map from id to
 * text. The map and the language's name are static, so texts can be looked up without an instance
 * at hand. A load first settles the name, then refills the map and only then announces the change,
 * because listeners read the new texts straight away.
 */
#include "game/screens/localization/localization_manager.h"

#include <charconv>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/services/cultures.h"
#include "engine/services/device.h"
#include "game/board/level/crossscene_data.h"
#include "game/flow/debug_settings.h"

namespace qb {
namespace {

constexpr std::string_view kFallbackLanguage = "English";

std::string FileOf(std::string_view language) {
    return fmt::format("Localization/{}.txt", language);
}

std::string TableFor(const std::string& language) {
    const auto exists = [](std::string_view name) {
        return Resources::Current().ReadFile(FileOf(name)).has_value();
    };
    // An exact table name wins, so a pick from the drop-down or a test language needs no
    // translation of its name.
    if (exists(language)) return language;
    // The device spells a language without blanks ("ChineseSimplified"), while a table takes the English name
    // of its culture, as a pick from the drop-down gives it; without this a Chinese device would read
    // English.
    for (const Culture& culture : KnownCultures()) {
        if (culture.language == language && exists(culture.englishName))
            return std::string(culture.englishName);
    }
    // Returned without a check that the file exists. If it does not, the load reads an empty text
    // and the table stays empty.
    return std::string(kFallbackLanguage);
}

// Adds the line "id: text"; whatever follows a second colon is dropped. Returns what is wrong with it, if
// anything.
std::string_view AddEntry(std::string_view line, std::map<int, std::string>& table) {
    const size_t colon = line.find(':');
    if (colon == line.npos) return "no colon";

    // For "12: Hello: note" the id is 12 and the text "Hello", both without the blanks around
    // them.
    const std::string_view digits = Trimmed(line.substr(0, colon));
    int id = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), id);
    // `from_chars` stops at the first character that does not fit and still reports success, so
    // "12a" is caught only by comparing the end. An empty id or one too large for an int sets the
    // error.
    if (error != std::errc() || end != digits.end()) return "the id is not an integer";

    const std::string_view rest = line.substr(colon + 1);
    // `emplace` does not overwrite: with a repeated id the first text stays and the second is
    // reported.
    return table.emplace(id, Trimmed(rest.substr(0, rest.find(':')))).second ? "" : "the id is used twice";
}

}  // namespace

void LocalizationManager::OnCreate() {
    if (THIS) {
        Object().Destroy();
    } else {
        THIS = this;
        Object().KeepAcrossLoads();
    }
    // Runs for a duplicate as well, so its creation reloads the shared table and raises
    // `OnLanguageChanged` again.
    LoadLanguage(GetSystemLanguage(DebugSettings::Load()));
}

std::string LocalizationManager::GetText(int instanceId, std::string_view defaultText) {
    if (_dic.empty()) return {};
    const auto entry = _dic.find(instanceId);
    // An entry with an empty text counts as missing and gives the default.
    return entry == _dic.end() || entry->second.empty() ? std::string(defaultText) : entry->second;
}

std::string LocalizationManager::Format(int instanceId, std::string_view defaultText, int number) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = GetText(instanceId, defaultText);
    // Replaces the first placeholder only: "{0} of {0}" with 5 becomes "5 of {0}".
    if (const size_t place = text.find(kPlaceholder); place != text.npos) {
        text.replace(place, kPlaceholder.size(), std::to_string(number));
    }
    return text;
}

std::string LocalizationManager::GetSystemLanguage(const DebugSettings& debugSettings) {
    if (!CrosssceneData::selectedLanguage.empty()) return CrosssceneData::selectedLanguage;
    const Device& device = Engine::Current().services.device;
    // The test language counts only on a desktop and only when it is set; elsewhere the device's
    // language is used.
    const bool isTesting = device.Kind() == DeviceKind::Desktop && !debugSettings.TestLanguage.empty();
    return isTesting ? debugSettings.TestLanguage : device.SystemLanguage();
}

void LocalizationManager::LoadLanguage(const std::string& language) {
    LogInfo("language={}", language);
    languageInUse = TableFor(language);
    _dic.clear();

    const std::string file = FileOf(languageInUse);
    std::istringstream lines(Resources::Current().ReadFile(file).value_or(""));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        const std::string_view problem = line.empty() ? "" : AddEntry(line, _dic);
        if (problem.empty()) continue;
        LogError("{}, line {}: {}", file, lineNumber, problem);
        // The first bad line ends the load. Entries above it stay usable, and ids below it fall
        // back to their default texts. Empty lines are skipped but still counted, so the logged
        // number matches the file.
        break;
    }
    OnLanguageChanged.Raise();
}

}  // namespace qb
