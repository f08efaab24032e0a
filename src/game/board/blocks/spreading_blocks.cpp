#include "game/board/blocks/spreading_blocks.h"

#include "engine/base/log.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/flow/level_manager.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr float kSecondsBetweenSpreads = 1;
constexpr int kSpawnerOrder = 5;

bool HoldsPlainPiece(const Ref<Square>& square) {
    return square->item && square->item->currentType == ItemsTypes::NONE;
}

// Null when no spawner has that key.
Square::Squares* GrownBy(const std::string& key) {
    auto& groups = LevelManager::THIS->IfanythrivingBlock;
    const auto group = groups.find(key);
    return group == groups.end() ? nullptr : &group->second;
}

}  // namespace

bool SpreadingBlock::TakeTurn() {
    const LevelManager& level = *LevelManager::THIS;
    if (std::exchange(lastMoveID, level.moveID) == level.moveID) return false;
    return !level.thrivingBlockDestroyed && field == level.field();
}

Ref<Square> SpreadingBlock::GrowFrom(const Square& from) {
    for (const Ref<Square>& cell : from.GetAllNeghborsCross()) {
        if (!cell->CanGoInto() || cell->type != SquareTypes::EmptySquare || !HoldsPlainPiece(cell)) continue;
        cell->CreateObstacle(SquareTypes::ThrivingBlock);
        // The reference goes without a write to the cell's slot, which would refill an entry under the
        // chocolate. Destruction waits for the end of the frame, so the piece goes out of play at once.
        SceneObject& eaten = std::exchange(cell->item, nullptr)->Object();
        eaten.SetActive(false);
        eaten.Destroy();
        return cell;
    }
    return {};
}

void ThrivingBlock::OnEnable() {
    Listen(LevelManager::OnTurnEnd, &ThrivingBlock::OnTurnEnd);
    blockCreated = false;
}

void ThrivingBlock::OnDisable() {
    if (!LevelManager::THIS) return;
    LevelManager::THIS->thrivingBlockDestroyed = true;
    // Also once a spawner has gone: a spawner still at work would look at this block through its list.
    if (Squares* grown = GrownBy(Th)) std::erase(*grown, this);
}

void ThrivingBlock::RegisterToChocoSpawner(std::string key) {
    Th = std::move(key);
    if (!LevelManager::THIS->thrivingBlockMachine) return;
    if (Squares* grown = GrownBy(Th)) grown->emplace_back(this);
}

void ThrivingBlock::OnTurnEnd() {
    if (LevelManager::THIS->thrivingBlockMachine || !TakeTurn() || blockCreated) return;
    if (GrowFrom(*mainSquare)) {
        blockCreated = true;
        // On the controller: this block may be eaten before the second is over.
        LevelManager::THIS->StartRoutine(blockCreatedCD());
    }
    AI::THIS->CheckPossibleCombines();
}

Routine ThrivingBlock::blockCreatedCD() {
    co_await Seconds(kSecondsBetweenSpreads);
    blockCreated = false;
}

void ChocoSpawner::OnEnable() {
    GetSpriteRenderer()->sortingOrder = kSpawnerOrder;
    SpawnerKey = LevelManager::THIS->SubScribeChocoSpread();
    NeghborSquare = this;
    Listen(LevelManager::OnTurnEnd, &ChocoSpawner::OnTurnEnd);
    LevelManager::THIS->thrivingBlockMachine = true;
}

void ChocoSpawner::OnDisable() {
    if (!LevelManager::THIS) return;
    LevelManager::THIS->UnSubscribeChocoSpread(SpawnerKey);
    LevelManager::THIS->thrivingBlockDestroyed = true;
    LevelManager::THIS->thrivingBlockMachine = false;
}

void ChocoSpawner::OnTurnEnd() {
    // The first spawner subscribed first, so it draws before the others ask.
    if (SpawnerKey == "1") LevelManager::THIS->GenerateRandom();
    if (std::to_string(LevelManager::THIS->Getint()) != SpawnerKey || !TakeTurn()) return;

    Ref<Square> start;
    if (NeghborSquare == this || GrownBy(SpawnerKey)->empty()) {
        start = mainSquare;
    } else if (const Ref<Square> edge = TargetSquare()) {
        NeghborSquare = edge;
        start = edge;
    } else {
        LogInfo("Got Null");
        start = NeghborSquare;
    }

    if (const Ref<Square> covered = GrowFrom(*start)) {
        covered->GetSubSquare().As<ThrivingBlock>()->RegisterToChocoSpawner(SpawnerKey);
        NeghborSquare = covered;
    }
}

Ref<Square> ChocoSpawner::TargetSquare() const {
    Ref<Square> found;
    for (const Ref<Square>& block : *GrownBy(SpawnerKey)) {
        if (std::ranges::any_of(block->mainSquare->GetAllNeghborsCross(), HoldsPlainPiece))
            found = block->mainSquare;
    }
    return found;
}

}  // namespace qb
