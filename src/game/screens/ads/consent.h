#pragma once

#include "engine/scene/component.h"

namespace qb {

// Opens the privacy document.
class PrivacyButton : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenPrivacy();

private:
    std::string url;
};

// Asks once whether ads may be personalised. Game time stands still until the player has answered.
class GDPR : public Component {
public:
    void Describe(Fields& fields) override;

    void CheckForGDPR();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Answer(int answer);

    Ref<SceneObject> gdprObject;  // the popup
    Ref<PrivacyButton> privacy;
    bool asking = false;
};

}  // namespace qb
