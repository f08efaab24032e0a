#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/event.h"

namespace qb {

// The player's key-value settings. Changes are seen at once, and last beyond the process once saved.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~SettingsStore() = default;

    // A key that is missing, or holds another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();
    void DeleteAllExcept(const std::vector<std::string_view>& keptKeys);

    // Stores every change since the last save, or none. A failure is logged and the next save tries again.
    virtual void Save() = 0;

    // For those who keep something elsewhere that must go when everything goes.
    Event<> OnDeletedAll;

protected:
    Values values;
};

}  // namespace qb
