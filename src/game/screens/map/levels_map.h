#pragma once

#include <memory>

#include "engine/base/reset_each_run.h"
#include "game/screens/map/map_level.h"
#include "game/screens/map/map_progress.h"

namespace qb {

class WaypointsMover;

enum class TranslationType { Teleportation, Walk };

struct LevelReachedEventArgs {
    int Number = 0;
};

// The level map: which nodes are open, where the character stands, and what the player picks.
class LevelsMap : public Component {
public:
    static inline Ref<LevelsMap> _instance;

    // An open node was clicked.
    static inline Event<LevelReachedEventArgs> LevelSelected;
    // The character has come to a node, by a walk or an announced teleport.
    static inline Event<LevelReachedEventArgs> LevelReached;
    // After `LevelReached`, at the end of a walk only.
    static inline Event<> OnLevelReached;
    // The map was redrawn from the store, which a login can change while the map is shown.
    static inline Event<> OnReset;

    // The active nodes, by number: none while the map is hidden.
    static std::vector<Ref<MapLevel>> GetMapLevels();
    // The highest node that the last refresh left open; 1 without any.
    static int GetLastestReachedLevel();
    static bool IsLevelLocked(int number);
    static void UpdateMapLevels();

    static void OnLevelSelected(int number);
    static void GoToLevel(int number);
    // Stars never go down.
    static void CompleteLevel(int number, int starsCount = 1);
    static void ClearAllProgress();
    static void OverrideMapProgressManager(std::shared_ptr<IMapProgressManager> manager);

    static bool IsStarsEnabled() { return _instance->StarsEnabled; }
    static bool GetIsClickEnabled() { return _instance->IsClickEnabled; }
    static bool GetIsConfirmationEnabled() { return _instance->IsConfirmationEnabled; }

    void Describe(Fields& fields) override;

    // Redraws the map from the store and brings the character to the highest open node: on foot after a win.
    void Reset();
    Ref<MapLevel> GetLevel(int number) const;
    // Shows a sample of star counts until the next refresh.
    void SetStarsEnabled(bool enabled);
    void SetStarsType(qb::StarsType type);

    // Whether enabling the map resets it.
    bool IsGenerated = false;
    Ref<qb::WaypointsMover> WaypointsMover;
    Ref<MapLevel> CharacterLevel;
    qb::TranslationType TranslationType = qb::TranslationType::Teleportation;
    bool StarsEnabled = false;
    qb::StarsType StarsType = qb::StarsType::Separated;
    bool IsClickEnabled = false;
    // When set, a click alone does not move the character.
    bool IsConfirmationEnabled = false;

private:
    enum class Arrival { Quiet, Announced };

    static IMapProgressManager& Progress();

    void OnCreate() override;
    void OnEnable() override;

    // levels_map_travel.cpp
    void WalkToLevelInternal(int number);
    void TeleportToLevelInternal(int number, Arrival arrival);
    void RaiseLevelReached(int number);
    void SetCameraToCharacter();

    // levels_map_pointer.cpp
    void OnUpdate() override;
    static Ref<MapLevel> NodeAt(Vec2 worldPoint);

    static inline std::shared_ptr<IMapProgressManager> _mapProgressManager;
    static inline const ResetEachRun resets{_mapProgressManager};

    Ref<MapLevel> hovered, pressed;
    Vec2 pressPoint{0};
};

}  // namespace qb
