#pragma once

#include "engine/services/settings_store.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace qb::platform {

// The settings in a database file that only its owner can read. Each save is one transaction.
class SqliteStore final : public SettingsStore {
public:
    // A damaged file is set aside and replaced. Throws if the file cannot be used for any other reason.
    explicit SqliteStore(std::filesystem::path file);
    // Saves.
    ~SqliteStore() override;

    void Save() override;

private:
    void Open();
    void SetAside(std::string_view damage);
    void WriteChanges();

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    Values saved;
};

}  // namespace qb::platform
