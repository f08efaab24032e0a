#pragma once

#include <set>

#include "engine/scene/component.h"
#include "engine/services/ads.h"

namespace qb {

class Image;
class Label;

// The ads service of a build that has no ad network: every placement plays the game's own short clip.
// Game time stands still meanwhile, as it does under any full-screen video.
class HouseAds : public Component, public AdsService {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::string& gameId, AdsListener& newListener) override;
    // Everyone sees the same clip.
    void SetPersonalized(bool) override {}
    void Load(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

    void Skip() { skipped = true; }

private:
    Routine Play(std::string placementId);

    Ref<SceneObject> clip;
    Ref<Label> countdown;
    Ref<Image> progress;
    float seconds = 5;

    AdsListener* listener = nullptr;
    std::set<std::string> loaded;
    bool skipped = false;
};

}  // namespace qb
