#pragma once

#include "engine/scene/component.h"
#include "protocol/link/screen_links.h"

namespace qb {

class Button;
class TextField;

// Sends a gift code to the server, which grants what it holds, and shows how it fared.
class CDKEYPanel : public Component, public RedeemListener {
public:
    void Describe(Fields& fields) override;

    void Show(bool show);
    void ShowMessage(bool success) override;

private:
    void OnCreate() override;

    void Confirm();
    void HideMessages();

    Ref<TextField> Input;
    Ref<Button> confirm;
    Ref<SceneObject> MessageFail, MessageSuccess;
};

}  // namespace qb
