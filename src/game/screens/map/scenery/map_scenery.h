#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace qb {

class Path;
class Random;

// The props of one region: landmarks placed by hand, and growth scattered around them and the road. The
// same seed always gives the same picture. All places are in the world.
class MapScenery : public Renderer {
public:
    struct Landmark {
        void Describe(Fields& fields);

        Sprite sprite;
        std::vector<Vec2> at;
        float scale = 1;
    };

    struct Growth {
        void Describe(Fields& fields);

        std::vector<Sprite> sprites;
        float density = 1;  // attempts on each square unit
        Vec2 scale{1};      // least and most
        // When above 0, each kind keeps to patches about this wide, with clearings between them.
        float groveSize = 0;
        // The least distance to a neighbour, as a share of the one at which the two just touch.
        float spacing = 1;
    };

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    struct Prop {
        Rect Bounds() const;

        Sprite sprite;
        Vec2 foot{0};
        float scale = 1;
        bool mirrored = false;
        bool landmark = false;
    };

    void Plant();
    void Scatter(const Growth& kind, const std::vector<Vec2>& road, Random& random);
    bool HasRoomFor(const Prop& prop, float spacing, const std::vector<Vec2>& road) const;

    Ref<Path> path;
    Rect area;  // where feet may stand
    int seed = 0;
    std::vector<Landmark> landmarks;
    std::vector<Growth> growth;  // in the order of planting
    std::vector<Rect> clearings;

    std::vector<Prop> props;  // back to front
};

}  // namespace qb
