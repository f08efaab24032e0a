#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/board/level/loading_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/flow/progress_keys.h"
#include "game/flow/restart_level.h"
#include "game/pieces/colors/color_generator.h"
#include "game/pieces/destruction/animate_items.h"
#include "game/pieces/destruction/destroying_pipeline.h"
#include "game/pieces/item.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/hud/progress_bar_script.h"
#include "game/screens/orientation/orientation_game_camera_handle.h"

namespace qb {
namespace {

// World units. The boards stand in a row, and the camera slides in from beyond the last.
constexpr float kBoardSpacing = 15;
constexpr float kFirstBoardX = -0.9f;
constexpr float kSlideRunUp = 10;
constexpr float kBoardRim = 0.85f;  // from the centre of an edge cell to just outside the board's frame
// The controller's object moves this far down while the level is prepared.
constexpr float kPrepareDrop = 1000;

}  // namespace

bool LevelManager::LoadLevel() {
    const int chosen = Settings().GetInt(progress_keys::kOpenLevel);
    return LoadLevel(chosen == 0 ? 1 : chosen);
}

bool LevelManager::LoadLevel(int number) {
    try {
        levelData = LoadingManager::LoadForPlay(number);
    } catch (const AssetError& error) {
        LogError("{}", error.what());
        return false;
    }
    currentLevel = number;
    levelLoaded = false;
    return true;
}

void LevelManager::PrepareGame() {
    SetActivatedBoost(nullptr);
    Score = 0;
    stars = 0;
    moveID = 0;
    fieldBoards.clear();
    Object().SetPosition(Object().Position() + kDown * kPrepareDrop);
    thrivingBlockDestroyed = false;
    EnableMap(false);
    // The record is loaded already, before anything was reset, so that a refused level changes nothing.
    CreateBoards();
    SetCurrentSubLevel(1);
    if (ProgressBarScript::Instance) ProgressBarScript::Instance->InitBar();

    const BoostType unfit =
        levelData->limitType == LIMIT::MOVES ? BoostType::ExtraTime : BoostType::ExtraMoves;
    for (const Ref<BoostIcon>& boost : InGameBoosts) {
        if (AddsToLimit(boost->type)) boost->Object().SetActive(boost->type != unfit);
    }
    OnEnterGame.Raise();
}

void LevelManager::CreateBoards() {
    for (const FieldData& record : levelData->fields) {
        const Vec2 position{kFirstBoardX + kBoardSpacing * static_cast<float>(fieldBoards.size()), 0};
        const auto board = boardTemplate.Instantiate(position, 0, FieldsParent)->GetComponent<FieldBoard>();
        board->fieldData = record;
        fieldBoards.push_back(board);
    }
}

void LevelManager::GenerateLevel(const std::shared_ptr<ColorGenerator>& colorGenerator) {
    for (const Ref<FieldBoard>& board : fieldBoards) board->CreateField(colorGenerator);
    levelData->DropEmptyCounters();
    if (orientationGameCameraHandle) {
        SpreadBoards();
        Object().SetPosition(fieldBoards.back()->GetPosition() + kRight * kSlideRunUp -
                             orientationGameCameraHandle->offsetFieldPosition);
    }
    SetPreBoosts();
}

void LevelManager::SpreadBoards() {
    const Ref<Camera> camera = orientationGameCameraHandle->mainCamera;
    if (!camera) return;
    const Vec2 screen = Screen::Size();
    const int inPlay = currentSubLevel;
    // How far from a board's pivot the camera may show, while that board is in play, and how far out its
    // frame reaches.
    const auto reach = [&](std::size_t index) {
        currentSubLevel = static_cast<int>(index) + 1;
        const auto fit = orientationGameCameraHandle->GetCameraParameters();
        const FieldBoard& board = *fieldBoards[index];
        // Worked out at the present zoom, so the shift is taken as large as it may turn out.
        const float shift = std::abs(fit.position.x - board.GetPosition().x) *
                            std::max(1.f, fit.size / camera->orthographicSize);
        return std::pair{fit.size * screen.x / screen.y + shift,
                         board.GetFieldRect().Size().x / 2 + kBoardRim};
    };
    for (std::size_t index = 1; index < fieldBoards.size(); ++index) {
        FieldBoard& left = *fieldBoards[index - 1];
        FieldBoard& right = *fieldBoards[index];
        const auto [leftView, leftFrame] = reach(index - 1);
        const auto [rightView, rightFrame] = reach(index);
        const float missing = std::max(leftView + rightFrame, leftFrame + rightView) -
                              (right.GetPosition().x - left.GetPosition().x);
        if (missing > 0) right.SetPosition(right.GetPosition() + kRight * missing);
    }
    currentSubLevel = inPlay;
}

void LevelManager::ClearLevel() {
    if (fieldBoards.empty()) return;
    StopAllRoutines();
    DestroyingPipeline::THIS->Clear();
    for (const Ref<AnimateItems>& flight : std::exchange(animateItems, {})) {
        if (!flight) continue;
        flight->Object().SetActive(false);
        flight->Object().Destroy();
    }
    // Inactive first, so that the emptied cells drop no new pieces.
    for (const Ref<FieldBoard>& board : fieldBoards) board->Object().SetActive(false);
    for (const Ref<FieldBoard>& board : fieldBoards) {
        board->Clear();
        board->Object().Destroy();
    }
    ObjectPooler::Instance->PutBackAll();
    fieldBoards.clear();
    currentSubLevel = 1;

    if (tapToSkip) tapToSkip->Destroy();
    for (const RoutineHandle& call : continueOffer) call.Stop();
    static_cast<LevelState&>(*this) = {};
    UnLockBoosts();
    SetDragBlocked(false);
    for (const Ref<SceneObject>& banner : {NoMoreMatches, CompleteWord, FailedWord}) {
        if (banner) banner->SetActive(false);
    }
}

void LevelManager::GameStart() {
    OnSublevelChanged.Raise();
    SetGameStatus(GameState::Playing);
}

void LevelManager::ChangeSubLevel() {
    SetCurrentSubLevel(currentSubLevel + 1);
    reshufflesInARow = 0;
    SlideToBoard();
}

void LevelManager::RestartLevel() {
    SceneObject::Create("RestartLevel")->AddComponent<qb::RestartLevel>();
    Scene::Load(Scene::Name());
}

}  // namespace qb
