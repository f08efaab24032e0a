/*
 * Stores settings by key, each as an int, a float or a string. Setters replace whatever the key
 * held, type included, and getters return the fallback unless the type matches too.
 */
#include "engine/services/settings_store.h"

#include <algorithm>

namespace qb {
namespace {

template <class T>
const T* Find(const SettingsStore::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    // get_if gives null for another type, so a key last written by SetFloat reads as missing in
    // GetInt.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    // Erases by iterator, so a missing key is simply left alone.
    if (const auto entry = values.find(key); entry != values.end()) values.erase(entry);
}

void SettingsStore::DeleteAll() {
    values.clear();
    // Raised after clearing, so that listeners find the store empty.
    OnDeletedAll.Raise();
}

void SettingsStore::DeleteAllExcept(const std::vector<std::string_view>& keptKeys) {
    // Unlike DeleteAll, this raises no event, even when the list is empty and every entry goes.
    // Kept keys that are not in the store have no effect.
    std::erase_if(values, [&](const auto& entry) { return std::ranges::count(keptKeys, entry.first) == 0; });
}

}  // namespace qb
