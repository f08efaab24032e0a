// The cost of the engine's own frame, without drawing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/headless/headless_services.h"

namespace {

// Atomic, since other threads may allocate too. The order of the additions does not matter, just
// their sum.
std::atomic<std::int64_t> allocationCount = 0;

}  // namespace

// Replaces the operator for the whole program, libraries included. The memory comes from malloc,
// so both forms of delete below must give it back with free.
[[gnu::noinline]] void* operator new(size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace qb {
namespace {

constexpr int kObjects = 2000;
constexpr int kBusyObjects = 200;
constexpr double kFrameSeconds = 1.0 / 60;

class Idler : public Component {};

class Mover : public Component {
    void OnUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + kRight * Time::Delta()); }
};

// The kind stays the same for the life of the routine, so one branch is taken on each turn. Kind 3
// waits for a negative time, so its condition is asked again and again without letting it go on.
Routine WaitInTurn(int kind) {
    for (;;) {
        if (kind == 0) co_await NextFrame();
        if (kind == 1) co_await Seconds(0.3f);
        if (kind == 2) co_await FixedStep();
        if (kind == 3) co_await WaitUntil([] { return Time::Now() < 0; });
    }
}

void QuietFrame(benchmark::State& state) {
    platform::HeadlessServices world;
    world.display.visible = false;
    Resources resources({});
    Engine engine(world.View(), resources, 1);
    for (int i = 0; i < kObjects; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("object");
        object->AddComponent<Idler>();
        // 2000 / 200 = 10, so objects 0, 10, 20 and so on get past this line. Object 30 gets kind
        // 3 and object 40 kind 0 again, which makes 50 routines of each kind.
        if (i % (kObjects / kBusyObjects) != 0) continue;
        object->AddComponent<Mover>()->StartRoutine(WaitInTurn(i / (kObjects / kBusyObjects) % 4));
    }
    // These frames go untimed, so that starting up does not count as part of a quiet frame.
    for (int i = 0; i < 10; ++i) engine.RunFrame(kFrameSeconds);

    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const std::int64_t before = allocationCount;
        engine.RunFrame(kFrameSeconds);
        allocations += allocationCount - before;
    }
    // A total over all timed frames, not a mean: one allocation a frame shows as 1000 after 1000
    // frames.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
