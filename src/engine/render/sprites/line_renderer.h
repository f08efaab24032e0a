#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace qb {

// A ribbon through a list of points.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    bool worldSpace = true;  // otherwise points and width are in the object's space
    float width = 0.1f;
    Sprite sprite;  // its x axis runs once along the whole line; none gives plain colour
    Color color = kWhite;
    Blend blend = Blend::Normal;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    float Overhang(size_t joint) const;
};

}  // namespace qb
