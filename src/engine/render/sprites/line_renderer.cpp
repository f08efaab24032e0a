#include "engine/render/sprites/line_renderer.h"

#include "engine/resources/fields.h"

namespace qb {

void LineRenderer::Describe(Fields& fields) {
    fields("points", points);
    fields("worldSpace", worldSpace);
    fields("width", width);
    fields("sprite", sprite);
    fields("color", color);
    fields("blend", blend);
    Renderer::Describe(fields);
}

// How far a segment runs past a bend to close the gap on its outer side. A sprite is faint at its edges, so
// a quarter of that serves and leaves no cross of bright lines.
float LineRenderer::Overhang(size_t joint) const {
    if (joint == 0 || joint + 1 == points.size()) return 0;
    const float bend = SignedAngle(points[joint] - points[joint - 1], points[joint + 1] - points[joint]);
    const float mitre = width / 2 * std::tan(std::min(std::abs(bend), 90.f) / 2 * kDegToRad);
    return sprite ? mitre / 4 : mitre;
}

void LineRenderer::Draw(DrawList& list) {
    const Affine toWorld = worldSpace ? Affine{} : Object().ToWorld();
    const float share = 1 / static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 segment = points[i + 1] - points[i];
        const Rect rect{{-Overhang(i), -width / 2}, {glm::length(segment) + Overhang(i + 1), width / 2}};
        const float start = static_cast<float>(i) * share;
        list.Add(sprite, rect, toWorld * Affine::From(points[i], AngleOf(segment), kOne), color, blend,
                 {{start, 0}, {start + share, 1}});
    }
}

}  // namespace qb
