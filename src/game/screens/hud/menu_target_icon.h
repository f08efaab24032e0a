#pragma once

#include "engine/scene/component.h"

namespace qb {

class Image;
class Label;

// Shows the goals of the level chosen on the map, in the images of its object's children.
class MenuTargetIcon : public Component {
public:
    void Describe(Fields& fields) override;

    // Tells what the first goal asks for.
    Ref<Label> description;

private:
    void OnCreate() override;
    void OnEnable() override;
    void DisableImages();

    std::vector<Ref<Image>> images;
};

}  // namespace qb
