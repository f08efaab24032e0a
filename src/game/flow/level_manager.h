#pragma once

#include <map>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/base/reset_each_run.h"
#include "engine/resources/template.h"
#include "game/flow/additional_settings.h"
#include "game/flow/debug_settings.h"
#include "game/flow/game_state.h"
#include "game/screens/economy/boost_type.h"
#include "game/screens/economy/gem_product.h"

namespace qb {

class AnimateItems;
class BoostIcon;
class ColorGenerator;
class CombineManager;
class FieldBoard;
class GameBlocker;
class InputHandler;
class Item;
class LevelData;
class OrientationGameCameraHandle;
class Square;

// What a level in play leaves behind, so that leaving it is one reset.
struct LevelState {
    using Squares = std::vector<Ref<Square>>;

    bool levelLoaded = false;
    bool tutorialTime = false;  // only the pieces that a tutorial marks can be picked
    bool animStarted = false;   // the camera is sliding to a board
    bool noTip = false;         // no move is left on a board that may not be reshuffled
    bool skipWin = false;
    Ref<SceneObject> tapToSkip;
    std::vector<RoutineHandle> continueOffer;  // its delayed calls, which go with the level

    // --- The turn

    // Clearing it directly deselects the boost without spending it.
    Ref<BoostIcon> activatedBoost;
    Ref<Item> lastTouchedItem, lastDraggedItem, lastSwitchedItem;
    bool dragBlocked = false;
    bool findMatchesStarted = false;
    bool checkMatchesAgain = false;  // a turn was asked for while one ran, which takes it up
    bool checkTarget = false;        // a cell is being counted towards a goal
    int clearChecksDue = 0;          // the cells' clear checks under way, which hold `checkTarget`
    bool onlyFalling =
        false;  // during a reshuffle that keeps colours, only pieces new to the board can match
    int combo = 0;
    int destLoopIterations = 0;
    int reshufflesInARow = 0;
    int matchSearchesDue = 0;  // boosts that will ask for a turn
    std::vector<Ref<AnimateItems>> animateItems;
    std::vector<Ref<GameBlocker>> _stopFall;

    // --- Spreading blocks

    bool thrivingBlockDestroyed = false;  // in this turn
    bool thrivingBlockMachine = false;
    std::map<std::string, Squares> IfanythrivingBlock;
    int Res = 0;
};

// Runs a level: its state, its boards, each turn, and the rules that end it. Its object carries the camera.
// Its operations are in controller/, one file for each concern.
class LevelManager : public Component, public LevelState {
public:
    using GameStateEvents = Event<>;
    using Items = std::vector<Ref<Item>>;

    static inline Ref<LevelManager> THIS;
    static inline int Score = 0;

    static inline GameStateEvents OnMapState;
    static inline GameStateEvents OnMenuPlay;
    static inline GameStateEvents OnEnterGame;
    static inline GameStateEvents OnLevelLoaded;  // also at the start of a reshuffle
    static inline GameStateEvents OnWaitForTutorial;
    static inline GameStateEvents OnSublevelChanged;  // the camera has reached a board, the first included
    static inline GameStateEvents OnStartPlay;        // a press has picked a piece
    static inline GameStateEvents OnMove;             // a turn begins
    static inline GameStateEvents OnCombo;
    static inline GameStateEvents OnTurnEnd;
    static inline GameStateEvents OnPreWin;
    static inline GameStateEvents OnMenuComplete;
    static inline GameStateEvents OnWin;
    static inline GameStateEvents OnLose;

    LevelManager();
    ~LevelManager() override;
    void Describe(Fields& fields) override;

    // --- State: level_manager.cpp, level_states.cpp, level_keys.cpp

    static GameState GetGameStatus() { return THIS->status; }
    GameState gameStatus() const { return status; }
    // Runs the state's entry, also when the state does not change.
    void SetGameStatus(GameState value);

    // The board in play; empty without boards.
    Ref<FieldBoard> field() const { return fieldBoards.empty() ? nullptr : fieldBoards[currentSubLevel - 1]; }
    void SetCurrentSubLevel(int value);
    int GetLastSubLevel() const { return static_cast<int>(fieldBoards.size()); }
    qb::CombineManager& CombineManager();
    bool StopFall() const { return !_stopFall.empty(); }
    bool enableMarmalade() const;
    void MenuPlayEvent();
    void delayedCall(float sec, std::function<void()> action);

    // Keeps the player's swaps out while a turn resolves.
    bool DragBlocked();
    void SetDragBlocked(bool value);

    // Adds a group of spreading blocks and returns its key, a number that no other group has.
    std::string SubScribeChocoSpread();
    void UnSubscribeChocoSpread(const std::string& key);
    // Draws the number of one group into `Res`.
    void GenerateRandom();
    int Getint() const { return Res; }

    // --- Level start: level_start.cpp, level_view.cpp

    // Loads the record of the level chosen on the map. False, with the fault logged, when it is refused.
    bool LoadLevel();
    bool LoadLevel(int number);
    void EnableMap(bool enable);
    // Labels the map's waypoints with their levels' numbers.
    void setNumbers();
    void SetPreBoosts();
    void GameStart();
    void ChangeSubLevel();
    // Loads the scene again and starts the same level.
    void RestartLevel();

    // --- Turns: level_turn.cpp, level_reshuffle.cpp, level_idle.cpp

    // Starts a turn unless one is running.
    void FindMatches();
    Routine FindMatchDelay();
    // For the hint search, when no move is left.
    void NoMatches();
    void ReGenLevel();
    // The reshuffle. With `keepColors` it only takes the matches out, and input stays as blocked as it was.
    Routine RegenMatches(bool keepColors = false);
    void CheckBigBlocksCleared();
    void DestroyItems(bool withoutEffects = false);

    // --- The current board: level_queries.cpp

    Ref<Square> GetSquare(int col, int row, bool safe = false) const;
    // Lines stop before an undestroyable block when the rule switch says so.
    Squares GetRowSquare(int row) const;
    Squares GetColumnSquare(int col) const;
    // Outwards from the cell in both directions, so that its own piece is listed twice.
    Items GetRow(Ref<Square> square) const;
    Items GetColumn(Ref<Square> square) const;
    Items GetColumn(int col) const;
    // The 3 x 3 block; a position off the board gives the nearest edge cell.
    Squares GetSquaresAroundSquare(Ref<Square> square) const;
    Items GetItemsAround8(Ref<Square> square) const;
    Items GetItemsAround9(Ref<Square> square) const;

    // --- Effects: level_effects.cpp

    void StripedShow(const SceneObject& obj, bool horrizontal);
    void ShowPopupScore(int value, Vec2 pos, int color);

    // --- Endings: level_outcome.cpp, level_win.cpp

    // Acts only while the player may move: a running turn checks at its end, and a decided level stays so.
    void CheckWinLose();
    void CheckStars();
    void AddScore(int points);

    // --- Input and boosts: level_input.cpp, level_boosts.cpp

    void MouseDown(Vec2 pos);
    void MouseUp(Vec2 pos);
    // Hands the piece under the pointer to the debug piece changer on the camera.
    void MouseDownRight(Vec2 pos);
    // The selected in-level boost button; when there is none, the scene's placeholder of type None, if any.
    Ref<BoostIcon> ActivatedBoost() const { return activatedBoost ? activatedBoost : emptyBoostIcon; }
    BoostType ActivatedBoostType() const;
    // Writing none while playing spends the selected boost.
    void SetActivatedBoost(Ref<BoostIcon> value);
    void LockBoosts();
    void UnLockBoosts();

    // --- Set by the scene

    Template boardTemplate, dispenserSpawner, popupScore, stripesEffect, winTrail;
    Ref<SceneObject> Level, LevelsMap, FieldsParent;
    Ref<SceneObject> NoMoreMatches, CompleteWord, FailedWord;
    std::vector<Ref<SceneObject>> gratzWords;
    // The moves counter, where the win trails start.
    Ref<SceneObject> movesTransform;
    std::vector<Ref<BoostIcon>> InGameBoosts;
    Ref<BoostIcon> emptyBoostIcon;  // stands for no boost
    Ref<OrientationGameCameraHandle> orientationGameCameraHandle;
    std::vector<GemProduct> gemsProducts;
    bool showPopupScores = false;
    std::vector<Color> scoresColors, scoresColorsOutline;
    float squareWidth = 1.2f;
    int FailedCost = 0;  // gems for a continue
    int ExtraFailedMoves = 5;
    int ExtraFailedSecs = 30;
    // Falling speed by the seconds since the fall began.
    Curve fallingCurve;
    float waitAfterFall = 0.02f;

    // --- Settings assets

    qb::DebugSettings DebugSettings;
    qb::AdditionalSettings AdditionalSettings;
    int winRewardAmount = 0;

    // --- The level

    int currentLevel = 1;
    int currentSubLevel = 1;  // counted from 1; write it through SetCurrentSubLevel
    std::shared_ptr<LevelData> levelData;
    std::vector<Ref<FieldBoard>> fieldBoards;
    std::shared_ptr<ColorGenerator> _colorGenerator;
    int stars = 0;
    int moveID = 0;           // swaps kept so far
    bool testByPlay = false;  // a pending test level starts again whenever the map would show

    // Boosts chosen before the level.
    int BoostColorfullBomb = 0, BoostColorfullBombVideo = 0, BoostPackage = 0, BoostStriped = 0;
    int BoostMarmalade = 0;

    // --- Input

    Ref<InputHandler> inputHandler;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void RunDebugKeys();
    void RunBackKey();
    void ApplyTimeScale();
    Routine CallAfterRoutine(float sec, std::function<void()> action);
    Routine ResetDragBlock(int startMoveID);

    void EnterMap();
    void ShowMap();
    void EnterPrepareGame(GameState previous);
    void EnterWaitForPopup();
    void EnterWin();
    void OfferContinue(bool forBomb);

    void PrepareGame();
    void CreateBoards();
    void GenerateLevel(const std::shared_ptr<ColorGenerator>& colorGenerator);
    // Moves the later boards on, where the screen is so wide that one would show beside the board in play.
    void SpreadBoards();
    // Leaves nothing of the level that was in play.
    void ClearLevel();
    void SlideToBoard();
    Routine AnimateField(Vec2 destPos, float cameraParametersSize);
    Routine NumberTheMap(Template label);

    Routine FallingDown();
    bool IsBoardStill() const;
    bool SetOffPiecesWithRoom();
    bool DestroyStandingMatches();
    void PraiseCombo();
    Routine NoMatchesCor();
    Routine IdleItemsDirection();

    void DecideLevel(bool won, GameState lossState);
    Routine PreWinAnimationsCor();
    Routine PreWinLoop(int limit);
    Routine SendWinTrails(int count);
    Routine FireBonuses();
    void StoreProgress() const;

    bool TakesPointer() const;
    bool FireBoostAt(const Item& item);

    static inline const ResetEachRun resets{Score};

    GameState status = GameState::Map;
    std::shared_ptr<qb::CombineManager> combineManager;
    double blockTime = 0;
    RoutineHandle resetBlockCourotine, idleRoutine;
    std::vector<Ref<SceneObject>> mapNumbers;
    float appliedTimeScale = 1;
    bool menuOpenBeforeBack = false;
};

}  // namespace qb
