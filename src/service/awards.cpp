/*
 * Applies daily awards and redeem codes to a player's record, in memory only. Dates are whole
 * local day numbers, and the caller passes in today's. FlagsOf derives what the client sees from
 * the stored dates, and TakeDailyAward decides by those same flags.
 */
#include "service/awards.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qb::service {
namespace {

constexpr int kDailyAwards = 7;
constexpr int kMaxFreeAdsDaysPerCode = 3650;

std::string ToUpper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

int ReadFreeAdsDays(const std::string& code, const nlohmann::json& award) {
    const nlohmann::json& days = award.at("freeAdsDays");
    // The type is tested first, so that text or 2.5 is refused before the range is compared.
    if (!days.is_number_integer() || days < 1 || days > kMaxFreeAdsDaysPerCode) {
        throw std::runtime_error(
            fmt::format("freeAdsDays of {} must be from 1 to {}", code, kMaxFreeAdsDaysPerCode));
    }
    return days.get<int>();
}

}  // namespace

Day DayOf(TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset goes in before rounding down, so the day turns at local midnight: at UTC+8, 17:00
    // UTC on day 100 belongs to day 101.
    const TimePoint wallClock = time + std::chrono::seconds(local.tm_gmtoff);
    return static_cast<Day>(std::chrono::floor<std::chrono::days>(wallClock).time_since_epoch().count());
}

client_scatter_data FlagsOf(const user_binary_data& player, Day today) {
    const user_scatter_data& stored = player.scatter_data();
    client_scatter_data flags;
    // The expiry is the first day without the benefit: 110 gives 10 days on day 100, and a past
    // one gives 0, not a negative number.
    flags.set_free_ads_days(static_cast<int>(std::max(stored.free_ads_expire(), today) - today));
    flags.set_daily_count(stored.daily_count());
    // Not `==`: setting the calendar back must not bring an award back.
    flags.set_daily(stored.daily_date() >= today);
    return flags;
}

// The count is not reset here, so a player gets at most seven awards, one a day, and may skip
// days. A refusal changes nothing.
ERROR TakeDailyAward(user_binary_data& player, Day today) {
    const client_scatter_data flags = FlagsOf(player, today);
    if (flags.daily()) return error_award_has_receive;
    if (flags.daily_count() >= kDailyAwards) return error_award_condition_invalid;

    player.mutable_scatter_data()->set_daily_date(today);
    player.mutable_scatter_data()->set_daily_count(flags.daily_count() + 1);
    return error_success;
}

RedeemCodes::RedeemCodes(const std::filesystem::path& file) {
    if (file.empty()) return;
    try {
        std::ifstream text(file);
        if (!text) throw std::runtime_error("cannot be read");
        for (const auto& [code, award] : nlohmann::json::parse(text).get<nlohmann::json::object_t>()) {
            // Keys are upper case, as Redeem looks them up, so spellings that differ only in case
            // are one code.
            freeAdsDays[ToUpper(code)] = ReadFreeAdsDays(code, award);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

ERROR RedeemCodes::Redeem(const std::string& code, user_binary_data& player, Day today) const {
    user_scatter_data& stored = *player.mutable_scatter_data();
    // Not `==`: setting the calendar back must not bring tries back.
    const int tryDay = std::max(stored.cdk_try_date(), static_cast<int>(today));
    const int triesToday = stored.cdk_try_date() >= static_cast<int>(today) ? stored.cdk_try_count() : 0;
    // Tested before the lookup, so at the limit even a valid code is refused. Only unknown codes
    // use up a try.
    if (triesToday >= global_define_cdk_try_count_limit) return error_cdk_try_limit;

    const auto found = freeAdsDays.find(ToUpper(code));
    if (found == freeAdsDays.end()) {
        stored.set_cdk_try_date(tryDay);
        stored.set_cdk_try_count(triesToday + 1);
        return error_cdkey_invalid;
    }
    const auto& [name, days] = *found;
    if (std::ranges::find(player.cdkeys(), name) != player.cdkeys().end()) return error_cdkey_type_used;

    player.add_cdkeys(name);
    // Adds to time still left: 30 days on day 100 make an expiry of 110 into 140, but a lapsed 90
    // into 130.
    stored.set_free_ads_expire(std::max(stored.free_ads_expire(), today) + days);
    return error_success;
}

}  // namespace qb::service
