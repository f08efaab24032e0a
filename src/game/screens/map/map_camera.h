#pragma once

#include "engine/scene/component.h"

namespace qb {

class Camera;

// Lets the player drag the map, which coasts on after the release, and keeps the view inside it.
class MapCamera : public Component {
public:
    void Describe(Fields& fields) override;

    // Goes as near to `position` as the bounds allow.
    void SetPosition(Vec2 position);
    Vec2 ApplyBounds(Vec2 position) const;

    Ref<qb::Camera> Camera;
    // What the view may cover. Sideways the camera stays a whole view's width inside it.
    Rect Bounds;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // From screen point `from` to `to`, so that the map under the finger follows it. False over a menu.
    bool MoveCamera(Vec2 from, Vec2 to);
    void Coast();

    Vec2 _prevPosition{0};
    Vec2 deltaV{0};  // the last step of the drag, in pixels, against its direction
    bool touched = false;
    float mapSize = 5;  // the camera's size on the map, for windows of the shape it was laid out for
};

}  // namespace qb
