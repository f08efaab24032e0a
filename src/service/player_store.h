#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "servicebase.pb.h"

struct sqlite3;

namespace qb::service {

// The accounts, each with its one player. A failing database throws `std::runtime_error`.
class PlayerStore {
public:
    // An empty path keeps everything in memory.
    explicit PlayerStore(const std::filesystem::path& file);

    // Gives a new account its player; leaves a known one alone.
    void Add(const std::string& account);
    // The profile is filled in from the player's id.
    std::optional<user_binary_data> Load(const std::string& account) const;
    void Save(const std::string& account, const user_binary_data& player);
    void Remove(const std::string& account);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace qb::service
