/*
 * Stores one serialized player per account in a SQLite table. Construction makes the file private,
 * opens and checks it and applies the schema; if that finds damage, the file and its journals are
 * renamed and the opening is run once more. The other methods prepare a statement for one account
 * and step it, and results go through Check, which turns failures into exceptions.
 */
#include "service/player_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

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

// Sets damage apart from other failures, since only this type makes the constructor replace the
// file.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const std::string message = fmt::format("player database: {}", sqlite3_errmsg(database));
    // An extended result code keeps its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xFF is 11, SQLITE_CORRUPT.
    const int kind = result & 0xFF;
    if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB) throw DamagedFile(message);
    throw std::runtime_error(message);
}

// A statement about one account, which is its parameter ?1. What is bound must outlive it.
class AccountStatement {
public:
    AccountStatement(sqlite3* database, const char* sql, const std::string& account) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        // Owned before the bind, so that a bind that throws still has the statement finalized.
        statement.reset(prepared);
        Check(database,
              sqlite3_bind_text64(prepared, 1, account.data(), account.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // The data of an empty string is not a null pointer, so an empty record binds as an empty blob
    // and not as NULL, which the data column refuses.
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

    // The view points into SQLite's memory and holds until the next Step or the end of the
    // statement. An empty blob reads as null with length 0.
    std::string_view Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))};
    }

private:
    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

namespace fs = std::filesystem;

// The database and its journals, which are set aside together.
constexpr const char* kPartSuffixes[] = {"-wal", "-shm", ""};

// An account's name is all it takes to log in, so other users must not read the file, nor one made before,
// nor the copies set aside beside it. SQLite gives the journals the file's own mode.
void MakePrivate(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
    close(descriptor);
    const std::string name = file.filename().string();
    std::error_code error;
    // A bare file name has no parent, so the path is made absolute first. The prefix match on
    // service.db also takes in service.db-wal and service.db.damaged-1.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path(), error)) {
        const std::string other = entry.path().filename().string();
        if (!other.starts_with(name) || entry.is_symlink(error) || !entry.is_regular_file(error)) continue;
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, error);
    }
}

// Never the name of any part of a file set aside before, so that no rename replaces one.
fs::path UnusedNameBeside(const fs::path& file) {
    // If only service.db.damaged-1-wal exists, 1 still counts as taken and 2 is tried.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        const auto taken = [&name](const char* suffix) { return fs::exists(name + suffix); };
        if (std::ranges::none_of(kPartSuffixes, taken)) return name;
    }
}

void CheckIntegrity(sqlite3* database) {
    sqlite3_stmt* prepared = nullptr;
    // Opening reads nothing yet, so a file that is no database shows here first. The argument
    // stops the check at one error; a sound file gives the single row ok.
    Check(database, sqlite3_prepare_v2(database, "PRAGMA integrity_check(1)", -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(prepared, sqlite3_finalize);
    Check(database, sqlite3_step(prepared));
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    if (!verdict || std::string_view(verdict) != "ok")
        throw DamagedFile("player database: it fails its check");
}

}  // namespace

PlayerStore::PlayerStore(const fs::path& file, const std::function<void(std::string_view)>& log)
    : database(nullptr, sqlite3_close) {
    try {
        Open(file);
    } catch (const DamagedFile& damage) {
        // A database in memory has no file to set aside. Failures other than damage skip this
        // handler and leave the file where it is.
        if (file.empty()) throw;
        log(fmt::format("{} ({})", damage.what(), file.string()));
        SetAside(file, log);
        Open(file);
    }
}

void PlayerStore::Open(const fs::path& file) {
    if (!file.empty()) MakePrivate(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // A failed open may still hand back a handle, which has to be closed and which the error
    // message is read from.
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);

    // Checked before the schema, whose statements write to the file.
    CheckIntegrity(opened);
    Check(opened, sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

// Closing must not fold the journal into the damaged file: both are kept as found.
void PlayerStore::SetAside(const fs::path& file, const std::function<void(std::string_view)>& log) {
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    const fs::path aside = UnusedNameBeside(file);
    // The database moves last. Had it gone first and a later rename failed, the next start would
    // make a fresh file beside the old journal.
    for (const char* suffix : kPartSuffixes) {
        const fs::path part = file.string() + suffix;
        if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
    }
    log(fmt::format("The damaged player database is kept as {}, and a fresh one takes its place.",
                    aside.string()));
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
    // Set on each load, over whatever was saved: uid 7 is always named Player7.
    entity_feature& profile = *player.mutable_entity_data()->mutable_feature();
    profile.set_uid(uid);
    profile.set_name(fmt::format("Player{}", uid));
    return player;
}

void PlayerStore::Save(const std::string& account, const user_binary_data& player) {
    // Declared before the statement, which keeps only a pointer to its bytes. An account without a
    // row updates nothing and raises no error.
    const std::string bytes = player.SerializeAsString();
    AccountStatement update(database.get(), "UPDATE players SET data = ?2 WHERE account = ?1", account);
    update.BindBlob(2, bytes);
    update.Step();
}

void PlayerStore::Remove(const std::string& account) {
    AccountStatement(database.get(), "DELETE FROM players WHERE account = ?1", account).Step();
    // secure_delete has cleared the file's pages; the journal still holds copies until it is emptied.
    Check(database.get(),
          sqlite3_exec(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr));
}

}  // namespace qb::service
