/*
 * Controls the login menu: its sign-in buttons, its loading message with a turning icon, and its
 * three language toggles. `AuthManager` decides what is shown and passes in the frame time. The
 * chosen language is kept both in the settings and in `AuthManager::Instance`, which therefore has
 * to be set before `InitListener` runs.
 */
#include "shell/login/login_menu_handler.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "protocol/link/shell_link.h"
#include "shell/login/auth_manager.h"

namespace qb {
namespace {

constexpr float kFullTurn = 360;
constexpr LANG_TYPE kLanguages[] = {lang_type_simple, lang_type_unsimple, lang_type_english};

void Withdraw(Button& button) {
    button.Object().SetActive(false);
    button.interactable = false;
}

// With nothing saved the result is `lang_type_simple`. Any number other than the two Chinese
// values gives English, so a stray setting is never cast to the enum.
LANG_TYPE SavedLanguage() {
    const int saved = Settings().GetInt(shell_keys::kSaveLanguageType, lang_type_simple);
    const bool isChinese = saved == lang_type_simple || saved == lang_type_unsimple;
    return isChinese ? static_cast<LANG_TYPE>(saved) : lang_type_english;
}

}  // namespace

void LoginMenuHandler::Describe(Fields& fields) {
    fields("Parent", Parent);
    fields("SignInWithAppleButton", SignInWithAppleButton);
    fields("SignInWithTapButton", SignInWithTapButton);
    fields("SignInWithGuestButton", SignInWithGuestButton);
    fields("SignInWithWXButton", SignInWithWXButton);
    fields("LoadingMessageParent", LoadingMessageParent);
    fields("LoadingIconTransform", LoadingIconTransform);
    fields("LoadingMessageLabel", LoadingMessageLabel);
    fields("protocolParent", protocolParent);
    fields("agreeButton", agreeButton);
    fields("refuseButton", refuseButton);
    fields("repairBtn", repairBtn);
    fields("simpleLanguage", simpleLanguage);
    fields("unsimpleLanguage", unsimpleLanguage);
    fields("englishLanguage", englishLanguage);
}

void LoginMenuHandler::SetLoadingMessage(bool visible, std::string message) {
    LoadingMessageLabel->text = std::move(message);
    LoadingMessageParent->SetActive(visible);
}

void LoginMenuHandler::UpdateLoadingMessage(float deltaTime) {
    if (!LoadingMessageParent->ActiveSelf()) return;
    const float turned = LoadingIconTransform->LocalRotation() - deltaTime * kFullTurn;
    // The remainder keeps the angle from growing without bound. From -300, a delta of 0.25 gives
    // -390, which becomes -30, the same position.
    LoadingIconTransform->SetLocalRotation(std::fmod(turned, kFullTurn));
}

void LoginMenuHandler::InitListener() {
    const LANG_TYPE saved = SavedLanguage();
    // The saved toggle is switched before any handler is subscribed, so the language is applied by
    // the direct call below and not a second time through the handler.
    ToggleOf(saved).SetOn(true);
    ChooseLanguage(saved);
    for (const LANG_TYPE language : kLanguages) {
        Toggle& toggle = ToggleOf(language);
        toggle.onValueChanged.Subscribe(this, [this, language](bool isOn) {
            // Switching off is ignored: `ChooseLanguage` turns the other toggles off, and reacting
            // to that would choose their languages in turn.
            if (isOn) ChooseLanguage(language);
        });
        toggle.Object().SetActive(false);
    }
}

// Everything but the two Chinese values falls to the English toggle, in line with `SavedLanguage`.
Toggle& LoginMenuHandler::ToggleOf(LANG_TYPE language) const {
    if (language == lang_type_simple) return *simpleLanguage;
    return language == lang_type_unsimple ? *unsimpleLanguage : *englishLanguage;
}

void LoginMenuHandler::ChooseLanguage(LANG_TYPE language) {
    AuthManager::Instance->LangType = language;
    Settings().SetInt(shell_keys::kSaveLanguageType, language);
    Settings().Save();
    for (const LANG_TYPE other : kLanguages) {
        if (other != language) ToggleOf(other).SetOn(false);
    }
}

void LoginMenuHandler::SetSignInWithAppleButton(bool visible) {
    Withdraw(*SignInWithAppleButton);
    SetSignInWithGoogleButton(visible);
}

void LoginMenuHandler::SetSignInWithGoogleButton(bool visible) {
    SignInWithGuestButton->Object().SetActive(true);
    // `visible` decides only whether the guest button reacts; it is shown either way. After a call
    // with false, the player sees a button that cannot be pressed.
    SignInWithGuestButton->interactable = visible;
    Withdraw(*SignInWithTapButton);
    Withdraw(*SignInWithWXButton);
}

}  // namespace qb
