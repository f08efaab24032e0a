#include "platform/storage/sqlite_store.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    explicit DatabaseError(sqlite3* database)
        : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    // A full disk or a busy file says nothing about the content. Our fixed SQL gives SQLITE_ERROR only
    // on a file with other tables or an unknown format.
    bool MeansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    SettingsStore::Value Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite stores a NaN
            default: return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    check.Step();
    if (check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
}

// The database and its journals, which are set aside together.
constexpr const char* kPartSuffixes[] = {"-wal", "-shm", ""};

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// SQLite would create the file readable by all, and gives new journals the file's own mode. Files of an
// older version may be readable by all.
void CreatePrivate(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
    fchmod(descriptor, kOwnerOnly);
    close(descriptor);
    for (const char* suffix : {"-wal", "-shm"}) chmod((file.string() + suffix).c_str(), kOwnerOnly);
}

// What a start found sound, to fall back on when the file is damaged later.
fs::path LastGoodCopyOf(const fs::path& file) {
    return file.string() + ".last-good";
}

using Values = SettingsStore::Values;

// Every row that the damaged b-tree still gives up: read forwards and backwards, so that the rows on both
// sides of a bad page are found.
Values ReadWhatIsLeft(sqlite3* database) {
    Values found;
    if (!database) return found;
    for (const char* sql : {"SELECT key, value FROM settings ORDER BY key ASC",
                            "SELECT key, value FROM settings ORDER BY key DESC"}) {
        try {
            Statement rows(database, sql);
            while (rows.Step()) found.emplace(rows.Text(0), rows.Value(1));
        } catch (const DatabaseError&) {
            // The rest is behind the damage.
        }
    }
    return found;
}

Values ReadLastGoodCopy(const fs::path& file) {
    const fs::path copy = LastGoodCopyOf(file);
    if (!fs::exists(copy)) return {};
    sqlite3* opened = nullptr;
    sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    Values found;
    try {
        CheckIntegrity(opened);
        Statement rows(opened, "SELECT key, value FROM settings");
        while (rows.Step()) found.emplace(rows.Text(0), rows.Value(1));
    } catch (const DatabaseError& error) {
        LogError("The last good copy of the settings, {}, cannot be read either: {}", copy.string(),
                 error.what());
        return {};
    }
    return found;
}

// Never the name of any part of a file set aside before, so that no rename replaces one.
fs::path UnusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        const auto taken = [&name](const char* suffix) { return fs::exists(name + suffix); };
        if (std::none_of(std::begin(kPartSuffixes), std::end(kPartSuffixes), taken)) return name;
    }
}

// A file cut to nothing opens as a sound empty database, and would lose the player without a word.
bool IsEmptyBesideAGoodCopy(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error) && fs::file_size(file, error) == 0 && !error &&
           fs::exists(LastGoodCopyOf(file), error) && !ReadLastGoodCopy(file).empty();
}

}  // namespace

SqliteStore::SqliteStore(fs::path path, std::function<bool(std::string_view key)> isWorthACopy)
    : file(std::move(path)), isWorthACopy(std::move(isWorthACopy)), database(nullptr, sqlite3_close) {
    try {
        if (IsEmptyBesideAGoodCopy(file))
            throw DatabaseError(SQLITE_CORRUPT, "it is empty, while its last good copy is not");
        Open();
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) {
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        }
        // The damaged file is newer than the copy wherever it can still be read.
        Values rescued = ReadWhatIsLeft(database.get());
        rescued.merge(ReadLastGoodCopy(file));
        SetAside(error.what(), rescued.size());
        Open();
        values = std::move(rescued);
        Save();
    }
    KeepGoodCopy();
}

SqliteStore::~SqliteStore() {
    // Save() reports what the database refuses; anything else must not leave a destructor either.
    try {
        Save();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot save the settings to %s: %s\n", file.c_str(), error.what());
    }
}

void SqliteStore::Open() {
    CreatePrivate(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);

    CheckIntegrity(opened);
    Execute(opened,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    values.clear();
    Statement rows(opened, "SELECT key, value FROM settings");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    saved = values;
}

// Written beside the file, checked, and then renamed over the last copy, so that a crash leaves one sound
// copy. Made at each sound start and after each save that changes a key worth it, so that it holds the
// account and every level's progress from the moment they are stored.
void SqliteStore::KeepGoodCopy() {
    const fs::path copy = LastGoodCopyOf(file);
    const fs::path fresh = copy.string() + ".new";
    try {
        fs::remove(fresh);
        CreatePrivate(fresh);
        {
            sqlite3* opened = nullptr;
            const int result = sqlite3_open_v2(fresh.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(opened, sqlite3_close);
            if (result != SQLITE_OK) throw DatabaseError(opened);
            Execute(opened, "PRAGMA synchronous = FULL");
            sqlite3_backup* backup = sqlite3_backup_init(opened, "main", database.get(), "main");
            if (!backup) throw DatabaseError(opened);
            sqlite3_backup_step(backup, -1);
            if (sqlite3_backup_finish(backup) != SQLITE_OK) throw DatabaseError(opened);
            CheckIntegrity(opened);
        }
        fs::rename(fresh, copy);
    } catch (const std::exception& error) {
        LogError("Cannot keep a copy of the settings as {}: {}", copy.string(), error.what());
    }
}

void SqliteStore::SetAside(std::string_view damage, std::size_t rescued) {
    // Closing must not fold the journal into the damaged file: both are kept as found.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    const fs::path aside = UnusedNameBeside(file);
    for (const char* suffix : kPartSuffixes) {
        const fs::path part = file.string() + suffix;
        if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
    }
    LogError(
        "The settings file {} is damaged ({}). It is kept as {}, and a fresh one takes its place with the {} "
        "settings that it or its last good copy still held.",
        file.string(), damage, aside.filename().string(), rescued);
}

void SqliteStore::Save() {
    if (values == saved) return;
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        const bool isCopyDue = WriteChanges();
        Execute(database.get(), "COMMIT");
        saved = values;
        if (isCopyDue) KeepGoodCopy();
    } catch (const DatabaseError& error) {
        // Fails harmlessly when SQLite has rolled back by itself.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        LogError("Cannot save the settings to {}: {}", file.string(), error.what());
    }
}

bool SqliteStore::WriteChanges() {
    bool isCopyDue = false;
    const auto note = [&](const std::string& key) {
        isCopyDue = isCopyDue || !isWorthACopy || isWorthACopy(key);
    };
    for (const auto& [key, value] : saved) {
        if (values.contains(key)) continue;
        note(key);
        Statement erase(database.get(), "DELETE FROM settings WHERE key = ?");
        erase.Bind(1, key);
        erase.Step();
    }
    for (const auto& [key, value] : values) {
        const auto before = saved.find(key);
        if (before != saved.end() && before->second == value) continue;
        note(key);
        Statement write(database.get(), "INSERT OR REPLACE INTO settings VALUES (?, ?)");
        write.Bind(1, key);
        std::visit([&write](const auto& held) { write.Bind(2, held); }, value);
        write.Step();
    }
    return isCopyDue;
}

}  // namespace qb::platform
