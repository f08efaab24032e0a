#pragma once

#include "engine/scene/component.h"

// Small behaviours that a file can give to any object.
namespace qb {

// Destroys its object `sec` seconds after its first frame.
class AutoDestroy : public Component {
public:
    void Describe(Fields& fields) override;

    float sec = 0;

private:
    void OnFirstFrame() override { Object().DestroyAfter(sec); }
};

// Makes its calls each time it is enabled.
class OnEnableAction : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> myEvent;

private:
    void OnEnable() override { myEvent.Raise(); }
};

// Goes on to the map's scene at once.
class EffectScene : public Component {
    void OnFirstFrame() override;
};

// Shows the smoothed frame time on the Label beside it; see "Prefabs/FPSDisplay".
class FPSDisplay : public Component {
    void OnUpdate() override;

    float deltaTime = 0;
};

}  // namespace qb
