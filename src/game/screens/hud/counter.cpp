/*
 * Keeps one label current by polling: from each enabling, a routine rebuilds the text every half
 * second, and the object's name decides what it shows. Names that belong to the chosen level are
 * tried first, then those of the player. An object named "Limit" also runs a second routine, which
 * counts a timed level down; it lowers the limit in the level's own record, from which the text
 * and the styling are then read.
 */
#include "game/screens/hud/counter.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/board/level_in_play.h"
#include "game/flow/progress_keys.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/localization/localization_manager.h"
#include "game/screens/map/map_progress.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr std::string_view kLimit = "Limit";

constexpr float kRefreshInterval = 0.5f;
constexpr int kLowLimit = 5;  // moves or seconds
constexpr float kWarningInterval = 5;

constexpr float kClockScale = 0.68f;
constexpr float kClockFontSize = 80;
constexpr Color kClockOutline{148 / 255.f, 61 / 255.f, 95 / 255.f};

// Null until a level has been chosen.
const LevelData* ChosenLevel() {
    return LevelManager::THIS ? LevelManager::THIS->levelData.get() : nullptr;
}

std::string LimitText(const LevelData& level) {
    // A limit below zero shows as 0. A limit of 125 reads "125" in a level of moves and "02:05" in
    // a timed one.
    const int left = std::max(level.limit, 0);
    if (level.limitType == LIMIT::MOVES) return std::to_string(left);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

std::string FailedDescription(const LevelData& level) {
    for (const auto& counter : level.TargetCounters) {
        // The first goal still open gives the text; with none open it is empty.
        if (!counter->IsTotalTargetReached()) return counter->targetLevel->GetFailedDescription();
    }
    return {};
}

// No value means that the name is unknown here, while an empty string is a text to show.
std::optional<std::string> PlayerText(std::string_view name) {
    if (name == "Score") return std::to_string(LevelManager::Score);
    if (name == "Gems") return std::to_string(InitScript::Gems);
    if (name == "Lifes") return InitScript::Instance ? std::to_string(InitScript::Instance->GetLife()) : "";

    const int openLevel = Settings().GetInt(progress_keys::kOpenLevel);
    if (name == "Level") return std::to_string(openLevel);
    if (name != "BestScore") return std::nullopt;
    return "Best score:" + std::to_string(Settings().GetInt(BestScoreKey(openLevel)));
}

std::optional<std::string> LevelText(std::string_view name, const LevelData& level) {
    const LevelManager& manager = *LevelManager::THIS;
    if (name == kLimit) return LimitText(level);
    if (name == "TargetScore") return std::to_string(level.star1);
    if (name == "FailedPrice") return std::to_string(manager.FailedCost);
    if (name == "FailedDescription") return FailedDescription(level);
    if (name != "FailedCount") return std::nullopt;
    const bool timed = level.limitType == LIMIT::TIME;
    return fmt::format("+{}", timed ? manager.ExtraFailedSecs : manager.ExtraFailedMoves);
}

}  // namespace

void Counter_::Describe(Fields& fields) {
    fields("anim", anim);
}

void Counter_::OnCreate() {
    txt = GetComponent<Label>();
}

void Counter_::OnEnable() {
    lastTime = 0;
    StartRoutine(UpdateRare());
    if (Name() == kLimit) StartRoutine(TimeTick());
}

Routine Counter_::UpdateRare() {
    while (true) {
        UpdateText();
        co_await Seconds(kRefreshInterval);
    }
}

Routine Counter_::TimeTick() {
    while (LevelManager::THIS) {
        LevelManager& manager = *LevelManager::THIS;
        // Seconds are taken off only in the Playing state; in other states the routine keeps
        // ticking without touching the limit.
        if (manager.gameStatus() == GameState::Playing && LevelInPlay().limitType == LIMIT::TIME) {
            --LevelInPlay().limit;
            // While drags are blocked the clock still runs, but the check waits for a later tick.
            if (!manager.DragBlocked()) manager.CheckWinLose();
        }
        // The map ends the countdown for good; only enabling this object again starts a new one.
        if (manager.gameStatus() == GameState::Map) co_return;
        co_await Seconds(1);
    }
}

std::optional<std::string> Counter_::CurrentText() const {
    const LevelData* level = ChosenLevel();
    // Without a chosen level a name such as "TargetScore" finds no text in either place, and
    // UpdateText then leaves the label as it is.
    const std::optional<std::string> text = level ? LevelText(Name(), *level) : std::nullopt;
    return text ? text : PlayerText(Name());
}

void Counter_::UpdateText() {
    const std::optional<std::string> text = CurrentText();
    if (!text) return;
    // exchange stores the new text and returns the old one, so the trigger fires only when the two
    // differ, not at every poll.
    if (std::exchange(txt->text, *text) != *text && anim) anim->SetTrigger("changed");
    if (Name() != kLimit) return;
    // A text for "Limit" can come only from LevelText, so a level has been chosen by the time this
    // runs.
    if (LevelInPlay().limitType == LIMIT::MOVES) {
        StyleMoves(LevelInPlay());
    } else {
        StyleClock(LevelInPlay());
    }
}

void Counter_::StyleMoves(const LevelData& level) {
    Object().SetLocalScale(kOne);
    if (level.limit <= kLowLimit) txt->outlineColor = kWhite;
}

void Counter_::StyleClock(const LevelData& level) {
    Object().SetLocalScale(Vec2(kClockScale));
    txt->fontSize = kClockFontSize;
    if (level.limit > kLowLimit || LevelManager::GetGameStatus() != GameState::Playing) {
        txt->outlineColor = kClockOutline;
    } else if (Time::Since(lastTime) > kWarningInterval) {
        lastTime = Time::Now();
        SoundBase::Play(&SoundBase::timeOut);
    }
}

}  // namespace qb
