// The cost of a whole frame drawn in software, on a full 9 by 9 board over a background. The copy into the
// window is not included.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen_display.h"

namespace qb {
namespace {

// What the board does during the measurement; Act carries it out before each frame, and Exploding
// also gives the pieces particles.
enum class Action { Still, Falling, Exploding, Zooming };

constexpr int kSide = 9;
constexpr float kCell = 1.2f;
constexpr float kCameraSize = 10;

Ref<SceneObject> Place(std::string_view sprite, Vec2 position, float width, int order) {
    const Ref<SceneObject> object = SceneObject::Create("Sprite");
    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Find(sprite);
    renderer->sortingOrder = order;
    object->SetPosition(position);
    // Scales to the wanted width in world units: a sprite 2 units wide placed at 1.2 gets a scale
    // of 0.6. The height follows by the same factor.
    object->SetLocalScale(Vec2(width / renderer->sprite.Size().x));
    return object;
}

// About 12 living particles a piece.
void MakeSparks(ParticleSystem& sparks) {
    sparks.sprites = {Sprite::Find("fx_star"), Sprite::Find("fx_glow")};
    // Above the pieces at 2, the cells at 1 and the background at 0.
    sparks.sortingOrder = 3;
    sparks.looping = true;
    sparks.rate = 12;
    sparks.speed = {2, 6};
    sparks.size = {0.8f, 2.4f};
    sparks.spin = {-300, 300};
}

std::vector<Ref<SceneObject>> BuildBoard() {
    constexpr std::array kPieces{"piece_strawberry", "piece_blueberry", "piece_pear", "piece_lemon",
                                 "piece_grape"};
    Place("background_orchard", kZero, 2 * kCameraSize, 0);
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Centres the board on the origin: i = 0 lands at (-4.8, -4.8), i = 40 at (0, 0) and i =
        // 80 at (4.8, 4.8).
        const Vec2 position = Vec2(i % kSide - kSide / 2, i / kSide - kSide / 2) * kCell;
        // Odd and even alone give a checkerboard because the side is odd: cell 8 ends the first
        // row light, and cell 9 starts the next one dark.
        Place(i % 2 ? "cell_dark" : "cell_light", position, kCell, 1);
        pieces.push_back(Place(CosmeticRandom().Pick(kPieces), position, kCell, 2));
    }
    return pieces;
}

void Act(Action action, const std::vector<Ref<SceneObject>>& pieces, Camera& camera) {
    const float wave = std::sin(static_cast<float>(Time::Now()) * 5);
    // The size swings between 8 and 10, so the view never grows beyond kCameraSize.
    if (action == Action::Zooming) camera.orthographicSize = kCameraSize - 1 + wave;
    for (const Ref<SceneObject>& piece : pieces) {
        // Falling adds to the position, by at most 0.1 units a frame, and turns upwards while the
        // wave is negative. Exploding instead sets the angle afresh, between -30 and 30.
        if (action == Action::Falling) piece->SetPosition(piece->Position() + kDown * wave * 0.1f);
        if (action == Action::Exploding) piece->SetRotation(wave * 30);
    }
}

void DrawFrames(benchmark::State& state, Action action) {
    const int width = static_cast<int>(state.range());
    // Services, display and resources are declared before the engine, so they are destroyed after
    // it.
    platform::HeadlessServices world;
    // A portrait screen of 9 by 16: width 540 gives a height of 960, and 1080 gives 1920.
    platform::OffscreenDisplay display({width, width * 16 / 9});
    Resources resources({});
    Engine engine(world.View(display), resources, 1);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = kCameraSize;
    const std::vector<Ref<SceneObject>> pieces = BuildBoard();
    if (action == Action::Exploding) {
        for (const Ref<SceneObject>& piece : pieces) piece->AddComponent<ParticleSystem>(MakeSparks);
    }

    std::vector<double> milliseconds;
    for (auto _ : state) {
        // The time covers moving the pieces, running the engine's frame and painting it, but not
        // the setup above.
        const auto start = std::chrono::steady_clock::now();
        Act(action, pieces, *camera);
        engine.RunFrame(1.0 / 60);
        display.PaintFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Read before sorting, which would put the fastest frame in front.
    state.counters["first_ms"] = milliseconds.front();
    std::ranges::sort(milliseconds);
    // Of 600 sorted times this takes index 594, so five frames rank above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void AtBothSizes(benchmark::internal::Benchmark* runs) {
    // A fixed count gives both counters the same number of frames to draw on, however fast the
    // machine is.
    runs->ArgName("width")->Arg(540)->Arg(1080)->Iterations(600)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawFrames, Still, Action::Still)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(DrawFrames, Falling, Action::Falling)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(DrawFrames, Exploding, Action::Exploding)->Apply(AtBothSizes);
BENCHMARK_CAPTURE(DrawFrames, Zooming, Action::Zooming)->Apply(AtBothSizes);

}  // namespace
}  // namespace qb
