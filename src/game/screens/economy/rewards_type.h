#pragma once

namespace qb {

// What a rewarded video pays.
enum class RewardsType { GetLifes, GetGems, GetGoOn, FreeAction, VideoPlay, DailyReward, NONE };

}  // namespace qb
