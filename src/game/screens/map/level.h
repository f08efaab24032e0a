#pragma once

#include "engine/scene/component.h"

namespace qb {

class Label;

// A level's button in a menu, with its stars as the children "Star1" to "Star3".
class Level : public Component {
public:
    void Describe(Fields& fields) override;

    int number = 0;
    Ref<Label> label;
    Ref<SceneObject> lockimage;

private:
    void OnFirstFrame() override;
};

}  // namespace qb
