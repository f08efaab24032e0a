#pragma once

#include "engine/scene/component.h"

namespace qb {

class Label;

// The help menu: pages to leaf through. It opens at the page where it was closed.
class Tutorial : public Component {
public:
    void Describe(Fields& fields) override;

    void Next() { Leaf(1); }
    void Back() { Leaf(-1); }

    std::vector<Ref<SceneObject>> tutorials;
    Ref<Label> pageNumber;

private:
    void OnEnable() override { SetTutorial(i); }
    void OnUpdate() override;
    void Leaf(int step);
    void SetTutorial(int page);

    int i = 0;
};

}  // namespace qb
