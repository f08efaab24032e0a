#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace qb {

class Path;

// Paints the road along the map's path.
class MapRoad : public Renderer {
public:
    // A sprite stamped over and over along the way.
    struct Coat {
        void Describe(Fields& fields);

        Sprite sprite;
        Color color = kWhite;
        float scale = 1;
        float step = 0.15f;  // world units from stamp to stamp
        Vec2 offset{0};
        std::vector<Vec2> stamps;
    };

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Ref<Path> path;
    std::vector<Coat> coats;  // from the bottom up
};

}  // namespace qb
