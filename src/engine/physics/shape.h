/*
 * Converts a collider into a Box2D shape under a given placement, for both queries and rigid
 * bodies. The shape lies inside the Shape object, so the pointer from Get is valid only while that
 * object lives.
 */
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider.h"

namespace qb {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

// A collider's outline as Box2D wants it, taken from the object's space to another.
class Shape {
public:
    Shape(const Collider& collider, const Affine& placement) : round(collider.radius > 0) {
        const Vec2 scale(glm::length(placement.xAxis), glm::length(placement.yAxis));
        const b2Vec2 center = ToBox2d(placement(collider.offset));
        if (round) {
            circle.m_p = center;
            // A circle cannot become an ellipse, so the larger scale wins: radius 1 under a scale
            // of (2, 3) becomes 3.
            circle.m_radius = collider.radius * std::max(scale.x, scale.y);
        } else {
            const Vec2 half = collider.size * scale / 2.f;
            box.SetAsBox(half.x, half.y, center, AngleOf(placement.xAxis) * kDegToRad);
        }
    }

    const b2Shape* Get() const { return round ? static_cast<const b2Shape*>(&circle) : &box; }

private:
    bool round;
    b2CircleShape circle;
    b2PolygonShape box;
};

}  // namespace qb
