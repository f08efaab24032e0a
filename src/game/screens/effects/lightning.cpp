/*
 * Draws a bolt between two fixed points, with a new shape each frame. SetLight starts the routine
 * that does this and schedules the object's removal; the routine's loop has no exit of its own.
 */
#include "game/screens/effects/lightning.h"

#include "engine/base/random.h"
#include "engine/render/sprites/line_renderer.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

constexpr int kPoints = 10;
constexpr float kLifetime = 0.5f;

float Jitter() {
    Random& random = CosmeticRandom();
    const float x = random.Value(), y = random.Value();
    return PerlinNoise(x, y) * random.Range(-1.f, 1.f);
}

}  // namespace

void Lightning::Describe(Fields& fields) {
    fields("perlin", perlin);
}

void Lightning::SetLight(Vec2 position1, Vec2 position2) {
    StartRoutine(StartLight(position1, position2));
    Object().DestroyAfter(kLifetime);
}

Routine Lightning::StartLight(Vec2 pos1, Vec2 pos2) {
    const std::vector<Ref<LineRenderer>> lines = Object().GetComponentsInChildren<LineRenderer>();
    std::vector<Vec2> posList(kPoints, pos1);
    posList.back() = pos2;
    for (;;) {
        // The first and last points stay on the two ends; only the eight between them are
        // recomputed, and the jitter moves them in y alone.
        for (int i = 1; i < kPoints - 1; ++i) {
            posList[i] = Lerp(pos1, pos2, static_cast<float>(i) / kPoints);
            if (perlin) posList[i].y += Jitter();
        }
        for (const Ref<LineRenderer>& line : lines) line->points = posList;
        co_await NextFrame();
    }
}

}  // namespace qb
