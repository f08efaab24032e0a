#pragma once

#include "engine/scene/component.h"

namespace qb {

// The root of the menus. A menu is shown by activating its object.
class MenuReference : public Component {
public:
    static inline Ref<MenuReference> THIS;

    // Does nothing for a menu or banner that the scene lacks.
    static void Show(Ref<SceneObject> menu);

    void Describe(Fields& fields) override;
    void HideAll();
    bool AnyMenuOpen() const;
    // The back key on a menu that has no rule of its own for it: when no menu is open above this one, it
    // presses the menu's close button, so that the key leaves the menu as that button does.
    static void CloseByBackKey(const SceneObject& menu);
    // Shows or hides the daily reward's button, and opens its window when a day waits to be taken.
    void ShowDailyReward();

    Ref<SceneObject> PrePlay, PreCompleteBanner, MenuPlay, MenuComplete, MenuFailed, PreFailed;
    Ref<SceneObject> BonusSpin, BoostShop, LiveShop, GemsShop, Reward, Daily, Tutorials;
    Ref<SceneObject> Settings, SettingPanel, CDKEYPanel;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace qb
