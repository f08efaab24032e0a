#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/pieces/item.h"

namespace qb {

class Label;

// Shows a level's tutorial: dims the screen, lifts the pieces of one move above it, and waits for that move.
// It shows at most one a scene.
class TutorialManager : public Component {
public:
    // The kind of piece that the current level teaches: NONE for a plain match. Empty without a tutorial.
    static std::optional<ItemsTypes> IsTutorialRequirePregeneration();

    void Describe(Fields& fields) override;

    Ref<SceneObject> tutorial;  // the overlay
    Ref<Label> text;
    // Leaves its usual place while it stands on the overlay.
    Ref<SceneObject> character;
    // Bonus pieces are taught only on levels below this number.
    int tutorials = 0;

private:
    void OnEnable() override;

    void Check();
    Routine CheckTutorial();
    void FillTutorial(ItemsTypes kind);
    void CheckNewTarget(ItemsTypes kind);
    Routine WaitForCombine();
    void ShowItems();
    void ShowStarsTutorial();
    void ShowOverlay(bool show);
    void ChangeLayerNum(int num);
    void DisableTutorial();

    std::vector<ItemInPlay> items;
    bool checkStarted = false, showed = false;
};

}  // namespace qb
