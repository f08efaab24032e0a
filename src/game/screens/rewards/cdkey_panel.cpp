/*
 * Takes a code from the confirm button or from the field's submit event, sends it trimmed through
 * the shell link and empties the field. The verdict arrives separately through ShowMessage, and
 * both messages stay dark from a new attempt until then.
 */
#include "game/screens/rewards/cdkey_panel.h"

#include "engine/base/text.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "protocol/link/shell_link.h"

namespace qb {

void CDKEYPanel::Describe(Fields& fields) {
    fields("Input", Input);
    fields("confirm", confirm);
    fields("MessageFail", MessageFail);
    fields("MessageSuccess", MessageSuccess);
}

void CDKEYPanel::OnCreate() {
    confirm->onClick.Subscribe(this, &CDKEYPanel::Confirm);
    Input->onSubmit.Subscribe(this, &CDKEYPanel::Confirm);
    HideMessages();
}

void CDKEYPanel::Show(bool show) {
    HideMessages();
    Object().SetActive(show);
}

void CDKEYPanel::Confirm() {
    // The verdict on an earlier code must not be read as the answer to this one.
    HideMessages();
    if (Input->Text().empty()) return;
    if (const Ref<ShellLink> shell = Scene::FindFirst<ShellLink>()) {
        shell->SendProtoCdkeyExchangeReq(std::string(Trimmed(Input->Text())));
    }
    Input->SetText("");
}

void CDKEYPanel::ShowMessage(bool success) {
    // Both objects are set from the one flag, so a new verdict also puts out the opposite one.
    MessageSuccess->SetActive(success);
    MessageFail->SetActive(!success);
}

void CDKEYPanel::HideMessages() {
    MessageSuccess->SetActive(false);
    MessageFail->SetActive(false);
}

}  // namespace qb
