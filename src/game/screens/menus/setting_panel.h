#pragma once

#include "engine/scene/component.h"

namespace qb {

class Button;

// The settings panel's account actions.
class SettingPanel : public Component {
public:
    void Describe(Fields& fields) override;
    // The account row's action. The delete button is hidden again each time the panel opens.
    void ShowAccount();

    Ref<Button> AccountDelete, CDKEY, Logout;
    // Asks before the account is deleted.
    Ref<SceneObject> confirmPanel;
    Ref<Button> cancel, confirm;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace qb
