#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
}

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Refuse(path, error.message());
    MakePrivate(path);

    // The system drops the lock with the process, so a crash leaves nothing to clean up.
    lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0) Refuse(path, std::strerror(errno));
    fchmod(lockFile, S_IRUSR | S_IWUSR);
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(lockFile);
        Refuse(path, cause == EWOULDBLOCK ? "another copy is already running on it" : std::strerror(cause));
    }
}

DataFolder::~DataFolder() {
    close(lockFile);
}

// The files hold account names, which are credentials; an older version left some readable by others.
void DataFolder::MakePrivate(const fs::path& folder) {
    std::error_code error;
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A link may lead out of the folder, to what is not ours to change.
        if (entry->is_symlink(error)) continue;
        std::error_code ignored;
        fs::permissions(entry->path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                        ignored);
    }
}

fs::path DataFolder::DefaultPath() {
    fs::path base = PathFromEnvironment("XDG_DATA_HOME");
    if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local" / "share";
    return base / "quillberry";
}

}  // namespace qb::platform
