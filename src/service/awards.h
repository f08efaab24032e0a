#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "service/service_options.h"
#include "servicebase.pb.h"

// The rules for what the service gives. An operation that reports an error leaves the player unchanged, but
// for the count of wrong redeem codes.
namespace qb::service {

// Days since 1970. A day begins at midnight where the service runs.
using Day = std::uint32_t;

Day DayOf(TimePoint time);

client_scatter_data FlagsOf(const user_binary_data& player, Day today);

// One award a day, seven in all.
ERROR TakeDailyAward(user_binary_data& player, Day today);

// Codes that give ad-free days, once to each player. Letter case does not count. A player who has tried the
// schema's limit of wrong codes in a day can redeem none until the next.
class RedeemCodes {
public:
    // Reads `{"CODE": {"freeAdsDays": 3}}`, or nothing for an empty path. Throws on a bad file.
    explicit RedeemCodes(const std::filesystem::path& file);

    ERROR Redeem(const std::string& code, user_binary_data& player, Day today) const;

private:
    std::map<std::string, int> freeAdsDays;
};

}  // namespace qb::service
