#pragma once

#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

// A boost button, on the start menu or in the level's row.
class BoostIcon : public Component {
public:
    void Describe(Fields& fields) override;

    // The row's other buttons are locked while one is selected.
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;

    BoostType type = BoostType::None;

private:
    void ShowLock(bool locked);
};

}  // namespace qb
