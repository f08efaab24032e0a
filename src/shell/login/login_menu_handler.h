#pragma once

#include <string>

#include "engine/scene/component.h"
#include "protoenum.pb.h"

namespace qb {

class Button;
class Label;
class Toggle;

// The login menu's controls, as the scene names them.
class LoginMenuHandler : public Tracked {
public:
    void Describe(Fields& fields);

    void SetVisible(bool visible) { Parent->SetActive(visible); }
    void SetLoadingMessage(bool visible, std::string message);
    void UpdateLoadingMessage(float deltaTime);

    // Restores the saved language, and sets up its toggles.
    void InitListener();

    // Both show the guest button, unlocked when `visible`, and hide TapTap and WeChat. The first hides Apple
    // too.
    void SetSignInWithAppleButton(bool visible);
    void SetSignInWithGoogleButton(bool visible);

    Ref<SceneObject> Parent;
    Ref<Button> SignInWithAppleButton, SignInWithTapButton, SignInWithGuestButton, SignInWithWXButton;
    Ref<SceneObject> LoadingMessageParent, LoadingIconTransform;
    Ref<Label> LoadingMessageLabel;
    Ref<SceneObject> protocolParent;
    Ref<Button> agreeButton, refuseButton, repairBtn;
    Ref<Toggle> simpleLanguage, unsimpleLanguage, englishLanguage;

private:
    Toggle& ToggleOf(LANG_TYPE language) const;
    void ChooseLanguage(LANG_TYPE language);
};

}  // namespace qb
