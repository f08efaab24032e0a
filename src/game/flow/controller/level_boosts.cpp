/*
 * Turns boosts into effects: those chosen before a level become bonus pieces, and those picked
 * during play either raise the limit at once or wait for a piece to hit. The activated icon is the
 * shared state. Setting it locks the icons of other types, and clearing it during play is what
 * spends the boost.
 */
#include <utility>

#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/boosts/boost_animation.h"
#include "game/screens/boosts/boost_icon.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr int kBoostMoves = 5;
constexpr int kBoostSeconds = 30;
constexpr int kBlastSortingOrder = 4;

// The boost's bonus kind for `count` random plain pieces.
void GiveBonuses(const FieldBoard& board, int count, BoostType boost) {
    for (const Ref<Item>& item : board.GetRandomItems(count)) {
        switch (boost) {
            case BoostType::Packages: item->SetNextType(ItemsTypes::PACKAGE); break;
            case BoostType::MulticolorCandy: item->SetNextType(ItemsTypes::MULTICOLOR); break;
            case BoostType::Marmalade: item->SetNextType(ItemsTypes::MARMALADE); break;
            // Stripes has no case of its own and lands here.
            default: item->SetNextType(RandomStriped()); break;
        }
        item->ChangeType({.dontDestroyForThisCombine = true, .destroyBlock = false});
    }
}

}  // namespace

void LevelManager::SetPreBoosts() {
    // The count is zeroed as it is handed over, so a second call gives nothing. A count of 2 means
    // one SpendBoost call and a request for two pieces.
    const auto spend = [&](int& count, BoostType boost) {
        if (count <= 0) return;
        InitScript::Instance->SpendBoost(boost);
        GiveBonuses(*field(), std::exchange(count, 0), boost);
    };
    spend(BoostPackage, BoostType::Packages);
    spend(BoostColorfullBomb, BoostType::MulticolorCandy);
    // Earned bonuses are not charged to SpendBoost, and the count holds for each kind: 1 asks for
    // three pieces, one of each.
    if (const int earned = std::exchange(BoostColorfullBombVideo, 0); earned > 0) {
        for (BoostType boost : {BoostType::MulticolorCandy, BoostType::Stripes, BoostType::Marmalade}) {
            GiveBonuses(*field(), earned, boost);
        }
    }
    spend(BoostStriped, BoostType::Stripes);
    spend(BoostMarmalade, BoostType::Marmalade);
}

BoostType LevelManager::ActivatedBoostType() const {
    return activatedBoost ? activatedBoost->type : BoostType::None;
}

void LevelManager::SetActivatedBoost(Ref<BoostIcon> value) {
    // Cleared first, so that the icons shown again no longer count the spent boost as chosen.
    const Ref<BoostIcon> spent = std::exchange(activatedBoost, value);
    // In any other state, clearing drops the choice without spending it or unlocking the icons.
    if (!value && spent && status == GameState::Playing) {
        InitScript::Instance->SpendBoost(spent->type);
        UnLockBoosts();
    }
    if (!value) return;
    LockBoosts();
    // A limit boost needs no target, so it is cleared at once through the spending branch above. A
    // limit of 10 moves becomes 15, and a time limit gains 30 seconds.
    if (AddsToLimit(value->type)) {
        levelData->limit += levelData->limitType == LIMIT::MOVES ? kBoostMoves : kBoostSeconds;
        SetActivatedBoost(nullptr);
    }
}

void LevelManager::LockBoosts() {
    for (const Ref<BoostIcon>& boost : InGameBoosts) {
        // Compares types rather than icons, and relies on the chosen boost being stored before the
        // call.
        if (boost->type != ActivatedBoostType()) boost->LockBoost();
    }
}

void LevelManager::UnLockBoosts() {
    for (const Ref<BoostIcon>& boost : InGameBoosts) boost->UnLockBoost();
}

bool LevelManager::FireBoostAt(const Item& item) {
    if (!IsAimed(ActivatedBoostType())) return false;
    // These pieces cannot be hit. The boost stays active, and the caller may treat the press as a
    // drag.
    if (item.currentType == ItemsTypes::MULTICOLOR || item.currentType == ItemsTypes::INGREDIENT)
        return false;

    const bool area = ActivatedBoostType() == BoostType::ExplodeArea;
    SoundBase::Play(area ? &SoundBase::boostBomb : &SoundBase::boostColorReplace);
    SetDragBlocked(true);
    const Ref<SceneObject> blast = Template::Load(area ? "Boosts/area_explosion" : "Boosts/simple_explosion")
                                       .Instantiate(item.Object().Position(), 0, &field()->Object());
    blast->GetComponentInChildren<SpriteRenderer>()->sortingOrder = kBlastSortingOrder;
    blast->GetComponent<BoostAnimation>()->square = item.square;
    // Must follow the lines that read the type, since clearing leaves it as None.
    SetActivatedBoost(nullptr);
    return true;
}

}  // namespace qb
