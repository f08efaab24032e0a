#include "service/player_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

#include "protocol/messages.h"

namespace qb::service {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// AUTOINCREMENT, so that a deleted player's id is never given out again.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS players (
        uid INTEGER PRIMARY KEY AUTOINCREMENT,
        account TEXT NOT NULL UNIQUE,
        data BLOB NOT NULL DEFAULT x''
    );)";

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("player database: {}", sqlite3_errmsg(database)));
}

// A statement about one account, which is its parameter ?1. What is bound must outlive it.
class AccountStatement {
public:
    AccountStatement(sqlite3* database, const char* sql, const std::string& account) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
        Check(database,
              sqlite3_bind_text64(prepared, 1, account.data(), account.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    void BindBlob(int parameter, const std::string& bytes) {
        Check(database,
              sqlite3_bind_blob64(statement.get(), parameter, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    // True when there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement.get());
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

    std::string_view Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))};
    }

private:
    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

// An account's name is all it takes to log in, so other users must not read the file.
void CreatePrivately(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (fs::exists(file)) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    if (!file.empty()) CreatePrivately(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    Check(opened, sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

void PlayerStore::Add(const std::string& account) {
    if (Load(account)) return;
    AccountStatement(database.get(), "INSERT INTO players (account) VALUES (?1)", account).Step();
}

std::optional<user_binary_data> PlayerStore::Load(const std::string& account) const {
    AccountStatement select(database.get(), "SELECT uid, data FROM players WHERE account = ?1", account);
    if (!select.Step()) return std::nullopt;

    const std::int64_t uid = select.Integer(0);
    user_binary_data player;
    if (!ParseMessage(select.Blob(1), player)) {
        throw std::runtime_error(fmt::format("player database: the record of player {} is damaged", uid));
    }
    entity_feature& profile = *player.mutable_entity_data()->mutable_feature();
    profile.set_uid(uid);
    profile.set_name(fmt::format("Player{}", uid));
    return player;
}

void PlayerStore::Save(const std::string& account, const user_binary_data& player) {
    const std::string bytes = player.SerializeAsString();
    AccountStatement update(database.get(), "UPDATE players SET data = ?2 WHERE account = ?1", account);
    update.BindBlob(2, bytes);
    update.Step();
}

void PlayerStore::Remove(const std::string& account) {
    AccountStatement(database.get(), "DELETE FROM players WHERE account = ?1", account).Step();
}

}  // namespace qb::service
