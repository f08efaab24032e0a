#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "servicebase.pb.h"

struct sqlite3;

namespace qb::service {

// The accounts, each with its one player, in a file that only its owner can read. A failing database throws
// `std::runtime_error`.
class PlayerStore {
public:
    // An empty path keeps everything in memory. A damaged file is set aside under a new name, with its
    // journals, and a fresh one takes its place; `log` tells where it went.
    PlayerStore(const std::filesystem::path& file, const std::function<void(std::string_view)>& log);

    // Gives a new account its player; leaves a known one alone.
    void Add(const std::string& account);
    // The profile is filled in from the player's id.
    std::optional<user_binary_data> Load(const std::string& account) const;
    void Save(const std::string& account, const user_binary_data& player);
    // Also from the journal, as the account's name is its credential.
    void Remove(const std::string& account);

private:
    void Open(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file, const std::function<void(std::string_view)>& log);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace qb::service
