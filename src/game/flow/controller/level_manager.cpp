/*
 * Sets up the level manager and keeps state its other parts rely on: input subscriptions, the drag
 * block, delayed calls and the register of spreading blocks. SetDragBlocked sets and lifts the
 * block. A timer also lifts it when no move followed, and DragBlocked does so when asked after a
 * longer time.
 */
#include "game/flow/level_manager.h"

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "game/board/level/level_data.h"
#include "game/flow/input_handler.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/win_reward.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"

namespace qb {
namespace {

// A drag block that no swap followed is lifted after the first, any block after the second.
constexpr float kIdleBlockSeconds = 3;
constexpr float kLongestBlockSeconds = 10;
constexpr float kDefaultFallSpeed = 10;

void ClearSwapPair() {
    Item::usedItem = Item::usedItemSecond = nullptr;
}

}  // namespace

// Until the fields are read, the curve is flat, giving a speed of 10 from 0 to 1.
LevelManager::LevelManager() : fallingCurve(Curve::Straight(0, kDefaultFallSpeed, 1, kDefaultFallSpeed)) {}

LevelManager::~LevelManager() = default;

void LevelManager::Describe(Fields& fields) {
    fields("boardTemplate", boardTemplate);
    fields("dispenserSpawner", dispenserSpawner);
    fields("popupScore", popupScore);
    fields("stripesEffect", stripesEffect);
    fields("winTrail", winTrail);
    fields("Level", Level);
    fields("LevelsMap", LevelsMap);
    fields("FieldsParent", FieldsParent);
    fields("NoMoreMatches", NoMoreMatches);
    fields("CompleteWord", CompleteWord);
    fields("FailedWord", FailedWord);
    fields("gratzWords", gratzWords);
    fields("movesTransform", movesTransform);
    fields("InGameBoosts", InGameBoosts);
    fields("emptyBoostIcon", emptyBoostIcon);
    fields("orientationGameCameraHandle", orientationGameCameraHandle);
    fields("gemsProducts", gemsProducts);
    fields("showPopupScores", showPopupScores);
    fields("scoresColors", scoresColors);
    fields("scoresColorsOutline", scoresColorsOutline);
    fields("squareWidth", squareWidth);
    fields("FailedCost", FailedCost);
    fields("ExtraFailedMoves", ExtraFailedMoves);
    fields("ExtraFailedSecs", ExtraFailedSecs);
    fields("fallingCurve", fallingCurve);
    fields("waitAfterFall", waitAfterFall);
}

void LevelManager::OnCreate() {
    THIS = this;
    testByPlay = false;
}

void LevelManager::OnFirstFrame() {
    inputHandler = Object().AddComponent<InputHandler>();
    InputHandler::OnDown.Subscribe(this, &LevelManager::MouseDown);
    InputHandler::OnUp.Subscribe(this, &LevelManager::MouseUp);
    InputHandler::OnDownRight.Subscribe(this, &LevelManager::MouseDownRight);
    DebugSettings = DebugSettings::Load();
    // The type needs its namespace here, because inside the class the plain name means the member.
    AdditionalSettings = LoadAsset<qb::AdditionalSettings>("Scriptable/AdditionalSettings");
    SetGameStatus(GameState::Map);
    winRewardAmount = LoadAsset<WinReward>("Scriptable/WinReward").winRewardAmount;
}

void LevelManager::OnDisable() {
    // The events are static members that do not belong to this object, so its subscriptions have
    // to be taken off by hand.
    for (auto* event : {&InputHandler::OnDown, &InputHandler::OnUp, &InputHandler::OnDownRight}) {
        event->Unsubscribe(this);
    }
}

void LevelManager::SetCurrentSubLevel(int value) {
    currentSubLevel = value;
    // Sublevels count from 1 and the index from 0, so sublevel 1 is index 0. The level data must
    // already be loaded.
    levelData->currentSublevelIndex = value - 1;
}

CombineManager& LevelManager::CombineManager() {
    // Made on first use; later calls return the same object.
    if (!combineManager) combineManager = std::make_shared<qb::CombineManager>();
    return *combineManager;
}

bool LevelManager::enableMarmalade() const {
    return levelData->enableMarmalade;
}

void LevelManager::MenuPlayEvent() {
    OnMenuPlay.Raise();
}

void LevelManager::delayedCall(float sec, std::function<void()> action) {
    StartRoutine(CallAfterRoutine(sec, std::move(action)));
}

Routine LevelManager::CallAfterRoutine(float sec, std::function<void()> action) {
    co_await Seconds(sec);
    if (action) action();
}

bool LevelManager::DragBlocked() {
    // Asking can change the answer: during play, a block that has stood for 10 seconds is lifted
    // here. Nothing happens at that moment unless someone asks, and the swap pair is left as it
    // is.
    if (status == GameState::Playing && blockTime > 0 && Time::Since(blockTime) >= kLongestBlockSeconds) {
        dragBlocked = false;
    }
    return dragBlocked;
}

void LevelManager::SetDragBlocked(bool value) {
    if (!value) ClearSwapPair();
    dragBlocked = value;
    blockTime = Time::Now();
    // Stops the timer of an earlier block, which could otherwise lift this one too soon.
    resetBlockCourotine.Stop();
    if (value) resetBlockCourotine = StartRoutine(ResetDragBlock(moveID));
}

Routine LevelManager::ResetDragBlock(int startMoveID) {
    co_await Seconds(kIdleBlockSeconds);
    // If the block began at move 7 and the count is still 7 after the wait, it is lifted. At 8 a
    // move has followed, and the block stays for others to lift.
    if (moveID != startMoveID || !dragBlocked) co_return;
    dragBlocked = false;
    ClearSwapPair();
}

std::string LevelManager::SubScribeChocoSpread() {
    // Erased keys leave gaps, so the size alone may give a key in use. With "1" and "3" present
    // the search starts at 3, finds it taken and returns "4".
    size_t number = IfanythrivingBlock.size() + 1;
    while (IfanythrivingBlock.contains(std::to_string(number))) ++number;
    return IfanythrivingBlock.emplace(std::to_string(number), Squares()).first->first;
}

void LevelManager::UnSubscribeChocoSpread(const std::string& key) {
    IfanythrivingBlock.erase(key);
}

void LevelManager::GenerateRandom() {
    // Three entries give a number from 1 to 3. It counts entries and need not match a key, since
    // keys can have gaps.
    Res = RulesRandom().Index(IfanythrivingBlock.size()) + 1;
}

}  // namespace qb
