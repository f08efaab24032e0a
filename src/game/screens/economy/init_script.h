#pragma once

#include "engine/base/reset_each_run.h"
#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"

namespace qb {

// The economy holder: the player's lives, gems and boosts, kept in the settings store.
class InitScript : public Component {
public:
    static inline Ref<InitScript> Instance;
    static inline int lifes = 0;
    static inline int Gems = 0;
    // The world time at which the life timer was last saved; see date_text.h.
    static inline std::string DateOfExit;
    // The level last opened from the map.
    static inline int openLevel = 0;

    // Opens the start menu of a level. A level whose files are refused opens nothing.
    static void OpenMenuPlay(int num);

    void Describe(Fields& fields) override;

    void AddLife(int count);
    // Does nothing without lives.
    void SpendLife(int count);
    int GetLife();
    void RestoreLifes();

    void AddGems(int count);
    // Callers test the balance first.
    void SpendGems(int count);
    void SetGems(int count);
    void ShowGemsReward(int amount);

    static int BoostCount(BoostType boostType);
    // The caller spends the gems.
    void BuyBoost(BoostType boostType, int count);
    void SpendBoost(BoostType boostType);

    int CapOfLife = 5;
    int FirstGems = 20;
    // When set, a win does not give back the life that the level took.
    bool losingLifeEveryGame = false;
    // Not 0 when the player has switched haptic feedback off.
    int hapticOff = 0;

private:
    void OnCreate() override;

    void WriteFirstStart();
    void SetLifes(int count);

    static inline const ResetEachRun resets{lifes, Gems, DateOfExit, openLevel};
};

}  // namespace qb
