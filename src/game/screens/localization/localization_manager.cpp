#include "game/screens/localization/localization_manager.h"

#include <charconv>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "game/board/level/crossscene_data.h"
#include "game/flow/debug_settings.h"

namespace qb {
namespace {

std::optional<std::string> ReadTable(const std::string& language) {
    return Resources::Current().ReadFile("Localization/" + language + ".txt");
}

// Cuts `text` after the first `separator`, and returns what stood before it.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// A line is "id:text"; whatever follows a second colon is dropped.
bool AddLine(std::string_view line, std::map<int, std::string>& table) {
    if (line.find(':') == std::string_view::npos) return false;
    const std::string_view digits = Trimmed(TakeUpTo(line, ':'));
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    return table.emplace(id, Trimmed(TakeUpTo(line, ':'))).second;
}

}  // namespace

void LocalizationManager::OnCreate() {
    if (THIS) {
        Object().Destroy();
    } else {
        THIS = this;
        Object().KeepAcrossLoads();
    }
    LoadLanguage(GetSystemLanguage(DebugSettings::Load()));
}

std::string LocalizationManager::GetSystemLanguage(const DebugSettings& debugSettings) {
    if (!CrosssceneData::selectedLanguage.empty()) return CrosssceneData::selectedLanguage;
    if (!debugSettings.TestLanguage.empty()) return debugSettings.TestLanguage;
    return Engine::Current().services.device.SystemLanguage();
}

void LocalizationManager::LoadLanguage(const std::string& language) {
    LogInfo("language={}", language);
    std::optional<std::string> file = ReadTable(language);
    if (!file) file = ReadTable("English");
    table.clear();
    if (!file) {
        LogError("there is no text table for {}, nor for English", language);
        return;
    }
    for (std::string_view rest = *file; !rest.empty();) {
        const std::string_view line = TakeUpTo(rest, '\n');
        if (line.empty() || AddLine(line, table)) continue;
        LogError("the text table for {} breaks off at \"{}\"", language, line);
        return;
    }
}

std::string LocalizationManager::GetText(int instanceId, std::string_view defaultText) {
    if (table.empty()) return {};
    const auto entry = table.find(instanceId);
    return entry == table.end() || entry->second.empty() ? std::string(defaultText) : entry->second;
}

}  // namespace qb
