#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

// Gives the image on its object one picture for every twenty levels.
class RegionPicture : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Sprite> pictures;

protected:
    // Beyond the last picture the image keeps what it shows.
    void ShowPictureOf(int level);
};

// The picture behind the level in play.
class Background final : public RegionPicture {
    void OnEnable() override;
};

// The picture of the highest level reached.
class BackgroundsForStaticMap final : public RegionPicture {
    void OnEnable() override;
};

}  // namespace qb
