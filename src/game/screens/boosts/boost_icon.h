#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

class Label;

// A boost button, on the start menu or in the level's row.
class BoostIcon : public Component {
public:
    void Describe(Fields& fields) override;

    // The press: chooses the boost, takes the choice back, or opens the shop when the player has none.
    void ActivateBoost();
    // Clears what the start menu has chosen.
    void InitBoost();
    // Chooses a pre-level boost, which is spent when the level starts.
    void Check(bool checkIt);
    // Spends nothing.
    void UnCheckBoost();

    // The row's other buttons are locked while one is selected.
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;

    int BoostCount() const;

    BoostType type = BoostType::None;

private:
    void OnEnable() override;

    bool IsChosen() const;
    void OpenBoostShop();
    void ShowState();
    void ShowLock(bool locked);

    Ref<Label> boostCount;
    // One of the three shows: the player has none, has some, or has chosen this boost.
    Ref<SceneObject> plus, counter, check;
    Ref<SceneObject> glow;  // behind a chosen boost
    bool checkOn = false;
};

}  // namespace qb
