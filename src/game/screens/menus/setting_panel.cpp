/*
 * Wires the settings buttons to quitting, redeeming a code and deleting the account. Deletion
 * takes two steps: one button opens the confirm panel, and only its confirm button runs the
 * deletion. The delete button starts hidden at each opening and appears through the ShowAccount
 * operation.
 */
#include "game/screens/menus/setting_panel.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/services/device.h"
#include "engine/ui/controls/button.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/rewards/cdkey_panel.h"
#include "protocol/link/shell_link.h"

namespace qb {
namespace {

void Quit() {
    Engine::Current().services.device.Quit();
}

void DeleteAccount() {
    // In play, deletion is left to the server, and neither the local store nor the running game is
    // touched here. Otherwise the local settings are wiped, and saved before the game quits.
    if (const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>(); shell && shell->IsPlaying()) {
        shell->SendProtoDeleteAccountReq();
        return;
    }
    Settings().DeleteAll();
    Settings().Save();
    Quit();
}

void OpenRedeemPanel() {
    MenuReference::THIS->CDKEYPanel->GetComponent<CDKEYPanel>()->Show(true);
}

}  // namespace

void SettingPanel::Describe(Fields& fields) {
    fields("AccountDelete", AccountDelete);
    fields("CDKEY", CDKEY);
    fields("Logout", Logout);
    fields("confirmPanel", confirmPanel);
    fields("cancel", cancel);
    fields("confirm", confirm);
    fields.Operation("ShowAccount", this, &SettingPanel::ShowAccount);
}

void SettingPanel::OnCreate() {
    AccountDelete->onClick.Subscribe(this, [this] { confirmPanel->SetActive(true); });
    cancel->onClick.Subscribe(this, [this] { confirmPanel->SetActive(false); });
    confirm->onClick.Subscribe(this, DeleteAccount);
    CDKEY->onClick.Subscribe(this, OpenRedeemPanel);
    Logout->onClick.Subscribe(this, Quit);
}

void SettingPanel::OnEnable() {
    AccountDelete->Object().SetActive(false);
    confirmPanel->SetActive(false);
}

void SettingPanel::ShowAccount() {
    SceneObject& button = AccountDelete->Object();
    // A toggle: a second call hides the button again.
    button.SetActive(!button.ActiveSelf());
}

}  // namespace qb
