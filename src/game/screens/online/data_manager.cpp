/*
 * Reads and edits the progress record that the shell holds. Setters change the record in place and
 * then ask the shell to report it; they need only a shell. Getters also need the shell to be in
 * play, and otherwise return without calling back.
 */
#include "game/screens/online/data_manager.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/levels_map.h"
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

// The level's first entry, appended when it has none.
level_info& EntryToEdit(client_set_data& record, int level) {
    // GetPlayerScore also takes the first match, so with duplicate entries a score is read from
    // the entry it was written to.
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
    // NetworkDataManager sends only levels above this, so a level that has been set is not
    // reported again through it.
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
    // Only the last level saves, so a reached level of 3 makes three edits but one report. With
    // nothing reached, nothing is sent.
    for (int level = 1; level <= reached; ++level) SetStars(StoredStars(level), level, level == reached);
}

void VantrelDataManager::GetPlayerLevel(const std::function<void(int)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    // Copied before the callback, which may itself change the record: NetworkDataManager's sets
    // the level to 1 when it gets 0.
    const int level = record->max_level();
    callback(level);
    LogInfo("GetPlayerLevel={}", level);
}

void VantrelDataManager::GetPlayerScore(int level, const std::function<void(int)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    const auto entry = std::ranges::find(record->levels(), level, &level_info::level);
    // A level without an entry counts as score 0, and the callback still runs.
    const int score = entry == record->levels().end() ? 0 : entry->score();
    callback(score);
    LogInfo("GetPlayerScore level={} score={}", level, score);
}

void VantrelDataManager::GetPlayerScore(const std::function<void(int)>& callback) {
    GetPlayerScore(LevelManager::THIS->currentLevel, callback);
}

void VantrelDataManager::GetStars(const std::function<void(const StarsByLevel&)>& callback) {
    const client_set_data* record = RecordToRead();
    if (!record) return;
    StarsByLevel stars;
    for (const level_info& entry : record->levels()) {
        if (entry.level() < 1) continue;
        // The lower bound is the count found so far, so duplicates keep their highest: 2 and then
        // 1 for the same level stays 2. A new level starts at 0, which also lifts negative counts
        // to 0. Stored values never pass kMostStars, so the bounds stay in order.
        stars[entry.level()] = std::clamp(entry.star(), stars[entry.level()], kMostStars);
    }
    callback(stars);
    LogInfo("GetStars={}", stars);
}

}  // namespace qb
