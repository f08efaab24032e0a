#pragma once

#include <array>

#include "engine/scene/component.h"

namespace qb {

// The way over the map, from node to node.
class Path : public Component {
public:
    void Describe(Fields& fields) override;

    // The four waypoints that shape the curve which leaves waypoint `baseInd`.
    std::array<int, 4> GetSplinePointIndexes(int baseInd, bool isForwardDirection) const;
    // Eleven points of the curve from waypoint `ind` to the next, both included.
    std::vector<Vec2> GetDivededPoints(int ind) const;
    // The whole way as a row of points: curved or straight, as `IsCurved` says.
    std::vector<Vec2> Outline() const;

    // The n-th belongs to level n. Left out of the file, they are the pivots of the nodes below this object.
    std::vector<Ref<SceneObject>> Waypoints;
    bool IsCurved = false;

private:
    void OnCreate() override;
};

}  // namespace qb
