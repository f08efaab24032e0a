#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace qb {

class Button;
class Image;
class Label;

// The version and download screen.
class DownloadMenuHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    // Either way the screen goes back to its first state.
    void SetVisible(bool visible);
    bool activeSelf() const { return Parent->ActiveSelf(); }

    void EnterGame();
    void OnBackEndAuthorized() { EnterGame(); }

    // Shows a download's progress, from 0 to 1. A finished one ends in the request to restart.
    void OnDownloadPercent(float percent);
    static std::string FormatNetValue(double bytes);

    std::int64_t ResourceSize = 0;  // bytes

    Ref<SceneObject> Parent, confirmBg;
    Ref<Label> codeVersion, resVersion, loadingText;
    Ref<Image> downloadProgress;
    Ref<Button> confirmButton, confirmDownButton, cancelDownButton;

private:
    void AskForRestart();
};

}  // namespace qb
