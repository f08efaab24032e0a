#pragma once

#include "engine/scene/component.h"

namespace qb {

// A time bomb that has run out swells, shakes, bursts and sends a wave over the screen.
class BombFailedAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    // The wave starts at `endPos`. The swelling takes as long as the way there would at `speed`.
    void BombFailed(Vec2 endPos, float speed, std::function<void()> callback);

    Ref<SceneObject> obj;
    Ref<SceneObject> wave;  // optional

private:
    void OnEnable() override;

    Routine BombFailedCor(Vec2 endPos, float speed, std::function<void()> callback);
    void Burst();
};

}  // namespace qb
