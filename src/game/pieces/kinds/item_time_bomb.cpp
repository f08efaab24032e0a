/*
 * Runs a bomb piece's countdown and its two ways of going off. Enabling the piece takes the
 * starting count from the board, each turn end then takes one off, and the label is rewritten from
 * `timer` after each change. The countdown itself only stops at 0: the warning and the blast that
 * loses the level are separate calls, and a bomb hit by the player goes through Destroy instead.
 */
#include "game/pieces/kinds/item_time_bomb.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/text/world_text.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/game_blocker.h"
#include "game/pieces/kinds/bomb_failed_animation.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr int kFewestTurns = 10;
constexpr int kTurnsWithoutBoard = 15;
constexpr Color kLabelGrey{73 / 255.f, 73 / 255.f, 73 / 255.f, 1};
constexpr Color kWarningRed{1, 0, 0, 1};
constexpr float kWarningScale = 1.2f;
constexpr float kWarningSeconds = 0.3f;
constexpr float kSwellSpeed = 10;

}  // namespace

void itemTimeBomb::Describe(Fields& fields) {
    Item::Describe(fields);
    fields("timerLabel", timerLabel);
    fields("sprite", sprite);
    fields("explosion", explosion);
}

void itemTimeBomb::OnEnable() {
    const Ref<FieldBoard> board = LevelManager::THIS ? LevelManager::THIS->field() : nullptr;
    // Short level values are raised: a bombTimer of 4 starts at 10, while 25 stays 25. With no
    // level manager or board the count is 15.
    timer = board ? std::max(board->fieldData.bombTimer, kFewestTurns) : kTurnsWithoutBoard;
    OnExlodeAnimationFinished = {};
    Listen(LevelManager::OnTurnEnd, &itemTimeBomb::OnTurnEnd);
    Item::OnEnable();
}

void itemTimeBomb::InitItem() {
    timerLabel->style.color = kLabelGrey;
    timerLabel->SetEnabled(true);
    if (sprite) sprite->SetActive(true);
    Item::InitItem();
    UpdateTimer();
}

void itemTimeBomb::UpdateTimer() {
    timerLabel->text = std::to_string(timer);
}

void itemTimeBomb::OnTurnEnd() {
    // Held at 0, so further turn ends never show a negative count.
    timer = std::max(timer - 1, 0);
    UpdateTimer();
}

void itemTimeBomb::Destroy(Ref<Item> /*item1*/, Ref<Item> /*item2*/) {
    square->DestroyBlock();
    // Read after DestroyBlock, which may have changed the type. If the square is still wired the
    // bomb stays, without sound or explosion.
    if (square->type == SquareTypes::WireBlock) return StopDestroy();
    SoundBase::Play(&SoundBase::explosion);
    explosion.Instantiate(Object().Position());
    DestroyBehaviour();
}

void itemTimeBomb::Warning() {
    timerLabel->style.color = kWarningRed;
    Tween::Scale(timerLabel->Object(), Vec2(kWarningScale), kWarningSeconds).PingPong(2);
    SoundBase::PlayLimited(&SoundBase::timeOut);
}

void itemTimeBomb::ExlodeAnimation(std::function<void()> callback) {
    LevelManager::THIS->levelData->limit = 0;
    // The event is raised only through this default, so a caller that passes its own callback gets
    // no OnExlodeAnimationFinished.
    if (!callback) callback = [this] { OnExlodeAnimationFinished.Raise(); };
    if (anim) anim->SetEnabled(false);
    timerLabel->SetEnabled(false);
    // Nothing falls from now on: a bomb that dropped into the cell of one that burst first would burst off
    // its own.
    Object().AddComponent<GameBlocker>();
    GetComponent<BombFailedAnimation>()->BombFailed(kZero, kSwellSpeed, std::move(callback));
}

}  // namespace qb
