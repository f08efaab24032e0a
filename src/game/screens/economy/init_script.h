#pragma once

#include "engine/base/reset_each_run.h"
#include "engine/scene/component.h"
#include "game/screens/economy/boost_type.h"
#include "game/screens/economy/rewards_type.h"
#include "protocol/link/screen_links.h"

namespace qb {

// The economy holder: the player's lives, gems and boosts, kept in the settings store.
class InitScript : public Component, public FreeAdsListener {
public:
    static inline Ref<InitScript> Instance;
    static inline int lifes = 0;
    static inline int Gems = 0;
    // Seconds until the next life and until the next free-gems video, and the world time they were saved at.
    static inline float RestLifeTimer = 0, RestGemTimer = 0;
    static inline std::string DateOfExit, DateOfExitGem;
    // The level last opened from the map.
    static inline int openLevel = 0;
    // The pack chosen in the gem shop.
    static inline int waitedPurchaseGems = 0;

    // Opens the start menu of a level. A level whose files are refused opens nothing.
    static void OpenMenuPlay(int num);
    // The account was deleted or changed under the running scene, whose values must not be written back.
    static bool StoreWasCleared();

    void Describe(Fields& fields) override;

    // --- Balances: init_script_balances.cpp

    void AddLife(int count);
    // Does nothing without lives.
    void SpendLife(int count);
    int GetLife();
    void RestoreLifes();

    void AddGems(int count);
    // Callers test the balance first.
    void SpendGems(int count);
    void SetGems(int count);
    void PurchaseSucceded();

    static int BoostCount(BoostType boostType);
    // The caller spends the gems.
    void BuyBoost(BoostType boostType, int count);
    void SpendBoost(BoostType boostType);

    void SaveLevelStarsCount(int level, int starsCount);

    // --- Rewards: init_script_rewards.cpp

    // 1 while the free-gems video is on offer. Writing 0 restarts its timer.
    static int CanLookVideoGem() { return canLookVideoGem; }
    static void SetCanLookVideoGem(int value);

    // Pays `reward` after a video, or at once while the player has ad-free days.
    void EarnByVideo(RewardsType reward);
    // Pays `currentReward` and clears it.
    void ShowReward();
    void ShowGemsReward(int amount);
    void CheckFreeAds() override;
    // The rate offer; there is no store page to rate here.
    void ShowRate() {}

    // --- Set by the scene

    int CapOfLife = 5;
    // Their sum is the time that one life takes to come back.
    float TotalTimeForRestLifeHours = 0, TotalTimeForRestLifeMin = 15, TotalTimeForRestLifeSec = 60;
    int FirstGems = 20;
    int rewardedGems = 25;  // for the free-gems video
    // When set, a win does not give back the life that the level took.
    bool losingLifeEveryGame = false;
    // Every how many started levels the map may make the rate offer; 0 for never.
    int ShowRateEvery = 0;
    std::string RateURL, RateURLIOS;
    Ref<SceneObject> DailyMenu, DailyBtn;
    Ref<SceneObject> FreeAds;  // holds the label "AdTime"

    // --- State

    Ref<SceneObject> rate;
    // Not 0 when the player has switched haptic feedback off.
    int hapticOff = 0;
    RewardsType currentReward = RewardsType::NONE;

private:
    enum class SpentTimers { Skip, Store };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDisable() override;

    void ReadTimers();
    void ReadBalances();
    void WriteFirstStart();
    void SaveEconomy(SpentTimers spentTimers);
    void OnLevelClicked(int number);
    void OnLevelReached();
    void SetLifes(int count);

    static inline int canLookVideoGem = 0;
    static inline const ResetEachRun resets{lifes,          Gems,          RestLifeTimer, RestGemTimer,
                                            DateOfExit,     DateOfExitGem, openLevel,     waitedPurchaseGems,
                                            canLookVideoGem};
};

}  // namespace qb
