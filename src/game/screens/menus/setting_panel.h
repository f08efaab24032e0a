#pragma once

#include "engine/scene/component.h"

namespace qb {

class Button;

// The settings panel's account actions.
class SettingPanel : public Component {
public:
    void Describe(Fields& fields) override;

    // Hidden each time the panel opens; only the scene can show them again.
    Ref<Button> AccountBind, AccountDelete;
    Ref<Button> CDKEY, Logout;
    // Asks before the account is deleted.
    Ref<SceneObject> confirmPanel;
    Ref<Button> cancel, confirm;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace qb
