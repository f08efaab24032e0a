/*
 * Runs one boost button: a press chooses the boost, takes the choice back or opens the shop. A
 * pre-level boost is marked by `checkOn` and a counter in the level controller, the others by
 * being the controller's activated boost; IsChosen joins the two. ShowState redraws the button
 * from the stored count and these marks, so it has to follow a change to them.
 */
#include "game/screens/boosts/boost_icon.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/level_manager.h"
#include "game/screens/boosts/boost_shop.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

// How many pieces a pre-level boost turns into bonuses, and where the level controller is told.
struct PreLevelBoost {
    BoostType type;
    // A pointer to a member, so that one loop can write whichever counter belongs to the boost.
    int LevelManager::*counter;
    int pieces;
};

constexpr PreLevelBoost kPreLevelBoosts[] = {
    {BoostType::Packages, &LevelManager::BoostPackage, 2},
    {BoostType::Stripes, &LevelManager::BoostStriped, 2},
    {BoostType::MulticolorCandy, &LevelManager::BoostColorfullBomb, 1},
    {BoostType::Marmalade, &LevelManager::BoostMarmalade, 1},
};

}  // namespace

void BoostIcon::Describe(Fields& fields) {
    fields("type", type);
    fields("boostCount", boostCount);
    fields("plus", plus);
    fields("counter", counter);
    fields("check", check);
    fields("glow", glow);
    fields.Operation("ActivateBoost", this, &BoostIcon::ActivateBoost);
}

// On the map the choice goes with its check mark: a quick press on Play must not spend a boost that looks
// unchosen.
void BoostIcon::OnEnable() {
    // Both branches below reach the level controller through THIS, so nothing can be drawn before
    // it exists.
    if (Name() == "Main Camera" || !LevelManager::THIS) return;
    if (LevelManager::GetGameStatus() == GameState::Map) {
        Check(false);
    } else {
        ShowState();
    }
}

void BoostIcon::ActivateBoost() {
    LevelManager& level = *LevelManager::THIS;
    if (level.tutorialTime) return;
    SoundBase::Play(&SoundBase::click);
    // Tested before the lock and the game state, so a chosen boost can be cleared even where it
    // could not be chosen.
    if (IsChosen()) {
        UnCheckBoost();
        return;
    }
    if (IsLocked() || (level.gameStatus() != GameState::Playing && level.gameStatus() != GameState::Map))
        return;

    if (BoostCount() < 1) {
        OpenBoostShop();
    } else if (IsPreLevel(type)) {
        Check(true);
    } else if (!level.DragBlocked()) {
        // Chosen without being selected, it would take the next press to clear it.
        level.SetActivatedBoost(this);
    }
    ShowState();
}

void BoostIcon::OpenBoostShop() {
    BoostShop& shop = *MenuReference::THIS->BoostShop->GetComponent<BoostShop>();
    // The callback repeats the press after the purchase: with a count above 0 it goes on to choose
    // the boost instead of opening the shop again. Product throws for a kind that is not on sale,
    // before the popup opens.
    shop.SetBoost(shop.Product(type), [icon = Ref(this)] { icon->ActivateBoost(); });
}

void BoostIcon::InitBoost() {
    // Zeroes the counters of all the pre-level boosts, while the call below clears the mark of
    // this icon alone.
    for (const PreLevelBoost& boost : kPreLevelBoosts) (*LevelManager::THIS).*boost.counter = 0;
    Check(false);
}

void BoostIcon::Check(bool checkIt) {
    for (const PreLevelBoost& boost : kPreLevelBoosts) {
        // Checking Stripes writes 2 to its counter and unchecking writes 0. A type outside the
        // table changes no counter.
        if (boost.type == type) (*LevelManager::THIS).*boost.counter = checkIt ? boost.pieces : 0;
    }
    checkOn = checkIt;
    ShowState();
}

void BoostIcon::UnCheckBoost() {
    Check(false);
    // On the map the mark and the counter are the whole choice. Elsewhere the controller also
    // holds the selected boost and the row's locks, which are released below.
    if (LevelManager::GetGameStatus() == GameState::Map) return;
    LevelManager::THIS->activatedBoost = nullptr;
    LevelManager::THIS->UnLockBoosts();
}

void BoostIcon::LockBoost() {
    ShowLock(true);
}

void BoostIcon::UnLockBoost() {
    ShowLock(false);
    ShowState();
}

bool BoostIcon::IsLocked() const {
    // An icon without a child of this name counts as unlocked.
    const Ref<SceneObject> lock = Object().Find("Lock");
    return lock && lock->ActiveSelf();
}

bool BoostIcon::IsChosen() const {
    return checkOn || LevelManager::THIS->ActivatedBoost() == this;
}

int BoostIcon::BoostCount() const {
    return InitScript::BoostCount(type);
}

// With a count of 0 the plus shows, with 3 the counter, and with 3 and a check mark only the
// check. A boost selected during a level leaves `checkOn` false, so it keeps its counter and is
// marked by the glow.
void BoostIcon::ShowState() {
    const int count = BoostCount();
    boostCount->text = std::to_string(count);
    plus->SetActive(count < 1);
    counter->SetActive(count >= 1 && !checkOn);
    check->SetActive(checkOn);
    glow->SetActive(IsChosen());
}

void BoostIcon::ShowLock(bool locked) {
    if (const Ref<SceneObject> lock = Object().Find("Lock")) lock->SetActive(locked);
    if (const Ref<SceneObject> indicator = Object().Find("Indicator")) indicator->SetActive(!locked);
}

}  // namespace qb
