#include "game/screens/online/data_manager.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/map/map_level.h"
#include "game/screens/online/network_data_manager.h"
#include "protocol/link/shell_link.h"
#include "publicbase.pb.h"

namespace qb {
namespace {

// Null while the connection is down.
const client_set_data* RecordToRead() {
    const auto shell = Scene::FindFirst<ShellLink>();
    if (shell && shell->IsPlaying()) return &shell->SetData();
    LogInfo("net is not connected ...");
    return nullptr;
}

// The record is the client's, but a server may hand back what no game wrote: levels that the map does not
// have, stars outside 0 to 3, negative counts, a level listed twice. Only what a game can mean is read.
class MapLevels {
public:
    MapLevels() {
        for (const Ref<MapLevel>& node : Scene::FindAll<MapLevel>(Search::IncludeInactive)) {
            numbers.insert(node->Number);
        }
    }

    // Without a map, any level from 1 may be one.
    bool Has(int level) const { return numbers.empty() ? level >= 1 : numbers.contains(level); }
    // The level after the last is reached once the last is won.
    bool IsReachable(int level) const {
        return level >= 0 && (numbers.empty() || level <= *numbers.rbegin() + 1);
    }

private:
    std::set<int> numbers;
};

// The level's first entry, appended when it has none.
level_info& EntryToEdit(client_set_data& record, int level) {
    for (level_info& entry : *record.mutable_levels()) {
        if (entry.level() == level) return entry;
    }
    level_info& added = *record.add_levels();
    added.set_level(level);
    return added;
}

}  // namespace

void VantrelDataManager::SetPlayerScore(int level, int score) {
    const auto shell = Scene::FindFirst<ShellLink>();
    if (!shell) return;
    EntryToEdit(shell->SetData(), level).set_score(score);
    shell->SendProtoClientSettingRpt();
}

void VantrelDataManager::SetPlayerLevel(int level) {
    NetworkDataManager::LatestReachedLevel = level;
    const auto shell = Scene::FindFirst<ShellLink>();
    if (!shell) return;
    shell->SetData().set_max_level(level);
    shell->SendProtoClientSettingRpt();
}

void VantrelDataManager::SetStars(int stars, int level, bool save) {
    const auto shell = Scene::FindFirst<ShellLink>();
    if (!shell) return;
    EntryToEdit(shell->SetData(), level).set_star(stars);
    if (save) shell->SendProtoClientSettingRpt();
}

void VantrelDataManager::SetTotalStars() {
    const int reached = LevelsMap::GetLastestReachedLevel();
    for (int level = 1; level <= reached; ++level) SetStars(StoredStars(level), level, level == reached);
}

void VantrelDataManager::GetPlayerLevel(const std::function<void(int)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    int level = record->max_level();
    if (!MapLevels().IsReachable(level)) {
        LogWarning(
            "GetPlayerLevel: the record's highest level {} is none that the map has, so it counts as 0",
            level);
        level = 0;
    }
    callback(level);
    LogInfo("GetPlayerLevel={}", level);
}

void VantrelDataManager::GetPlayerScore(int level, const std::function<void(int)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    const auto entry = std::ranges::find(record->levels(), level, &level_info::level);
    const int score = entry == record->levels().end() ? 0 : std::max(entry->score(), 0);
    callback(score);
    LogInfo("GetPlayerScore level={} score={}", level, score);
}

void VantrelDataManager::GetPlayerScore(const std::function<void(int)>& callback) {
    GetPlayerScore(LevelManager::THIS->currentLevel, callback);
}

void VantrelDataManager::GetStars(const std::function<void(const StarsByLevel&)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    const MapLevels levels;
    StarsByLevel stars;
    int dropped = 0;
    for (const level_info& entry : record->levels()) {
        const bool isMeant = levels.Has(entry.level()) && entry.star() >= 0 && entry.star() <= kMostStars;
        // Of a level listed twice, the better entry counts: it is the player's.
        dropped += !isMeant || stars.contains(entry.level());
        if (isMeant) stars[entry.level()] = std::max(stars[entry.level()], entry.star());
    }
    if (dropped > 0) {
        LogWarning(
            "GetStars: {} entries of the record name no level of the map, hold stars outside 0 to {} or "
            "list a level again, and are left out",
            dropped, kMostStars);
    }
    callback(stars);
    // The server's entries, as the keys that they are known by.
    std::map<std::string, int> named;
    for (const auto& [level, star] : stars) named[fmt::format("StarsLevel_{}", level)] = star;
    LogInfo("GetStars={}", named);
}

}  // namespace qb
