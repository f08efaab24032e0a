#pragma once

#include "engine/scene/component.h"

namespace qb {

// The help menu: pages to leaf through. It opens at the page where it was closed.
class Tutorial : public Component {
public:
    void Describe(Fields& fields) override;

    void Next() { SetTutorial(i + 1); }
    void Back() { SetTutorial(i - 1); }

    std::vector<Ref<SceneObject>> tutorials;

private:
    void OnEnable() override { SetTutorial(i); }
    void SetTutorial(int page);

    int i = 0;
};

}  // namespace qb
