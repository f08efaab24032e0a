#pragma once

#include "engine/services/settings_store.h"

#include <filesystem>
#include <functional>
#include <memory>

struct sqlite3;

namespace qb::platform {

// The settings in a database file that only its owner can read. Each save is one transaction.
class SqliteStore final : public SettingsStore {
public:
    // A damaged file is set aside and replaced by one that holds what can still be read of it, over the last
    // good copy, which each sound start keeps beside the file, and each save that changes a key that
    // `isWorthACopy` takes (without it, any key). Throws if the file cannot be used for any other reason.
    explicit SqliteStore(std::filesystem::path file,
                         std::function<bool(std::string_view key)> isWorthACopy = nullptr);
    // Saves.
    ~SqliteStore() override;

    void Save() override;

private:
    void Open();
    void KeepGoodCopy();
    void SetAside(std::string_view damage, std::size_t rescued);
    // Whether a key worth a copy has changed.
    bool WriteChanges();

    std::filesystem::path file;
    std::function<bool(std::string_view key)> isWorthACopy;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    Values saved;
};

}  // namespace qb::platform
