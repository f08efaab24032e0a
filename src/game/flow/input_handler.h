#pragma once

#include "engine/scene/component.h"

namespace qb {

class Camera;

// Turns the pointer's presses, drags and releases into events in world units.
class InputHandler : public Component {
public:
    using MouseEvents = Event<Vec2>;
    static inline MouseEvents OnDown, OnMove, OnUp, OnDownRight;

    // The scene's one handler, made on first use when there is none.
    static InputHandler& Instance();

    Vec2 GetMouseWorldPos() const;
    Vec2 GetMousePosition() const { return mousePos; }
    // The last drag movement: the previous position less the new one.
    Vec2 GetMouseDelta() const { return _delta; }

    // Auto-play calls these to make its moves.
    void MouseDown(Vec2 pos);
    void MouseMove(Vec2 pos);
    void MouseUp(Vec2 pos);
    void MouseDownRight(Vec2 pos);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    static inline Ref<InputHandler> instance;

    Vec2 mousePos{0}, _delta{0};
    bool down = false;
    Ref<Camera> _camera;
};

}  // namespace qb
