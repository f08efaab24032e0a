#pragma once

#include "engine/scene/component.h"

namespace qb {

class Animator;
class Button;

// A button that plays a rewarded video, and grants what its file binds to `OnRewaredeShown`.
class ShowAdsByButton : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRewardedAd();

    Event<> OnRewaredeShown;
    // Keeps the button out of sight until a video is loaded.
    bool checkRewardedAvailable = false;

private:
    void OnEnable() override;

    Routine ShowWhenReady();
    void SetVisible(bool visible);
    void OnRewardedShown();
};

// The map's button for the free-gems video.
class VideoButtonMap : public Component {
public:
    void Describe(Fields& fields) override;

    void Prepare();
    void ShowButton();
    void ShowVideoAds();
    void Hide();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Routine PrepareLater();

    Ref<Animator> anim;
    Ref<Button> button;
};

}  // namespace qb
