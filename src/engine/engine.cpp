/*
 * Owns the state of one run and drives each frame through a fixed order of phases: input and
 * network, fixed steps, updates, animation, drawing, then cleanup. The constructor makes the
 * engine reachable through a static pointer, which the rest of the engine and the game use until
 * the destructor clears it.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/reset_each_run.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_pass.h"
#include "engine/resources/resources.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/web_socket.h"
#include "engine/ui/ui.h"

namespace qb {

// The cosmetic generator gets the inverted seed, so the two streams differ while both follow from
// one number.
Engine::Engine(Services services, Resources& resources, std::uint64_t seed)
    : services(services), resources(resources), rulesRandom(seed), cosmeticRandom(~seed) {
    // Thrown before the pointer is changed, so the engine that is already running stays current.
    if (current) throw std::logic_error("an engine is running already");
    current = this;
    input = std::make_unique<InputState>(services.input);
    renderPass = std::make_unique<RenderPass>();
    scene = std::make_unique<Scene>();
}

Engine::~Engine() {
    // The scene ends before the locals, and the pointer is cleared last, because code that runs
    // during this teardown may still ask for the current engine.
    scene->DestroyAll(true);
    scheduler.Sweep();
    scene.reset();
    while (!locals.empty()) {
        // Takes the newest local off the list before destroying it, so a destructor that creates
        // another local can append to the list, and the loop then ends that one too.
        const std::shared_ptr<void> last = std::move(locals.back());
        locals.pop_back();
    }
    ResetEachRun::ResetAll();
    Time::state = {};
    current = nullptr;
}

void Engine::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    PollInput();
    PollServices();
    scene->RunFirstFrames();
    RunFixedSteps();

    Ui::RunPointerEvents();
    scene->RunUpdates();
    scheduler.Run(Scheduler::Pass::Frame);

    Tween::UpdateAll();
    Animator::UpdateAll();
    ParticleSystem::AdvanceAll(Time::Delta());
    scene->RunLateUpdates();

    // Runs before layout and drawing, and again below for what the end-of-frame routines queue.
    scene->RunPendingDestroys();
    Ui::LayOut();
    renderPass->Run(services.display);

    scheduler.Run(Scheduler::Pass::EndOfFrame);
    scene->RunPendingDestroys();
    // Scenes change after drawing, when this frame's updates and routines are done.
    scene->RunPendingLoad();
    scheduler.Sweep();
}

void Engine::PollInput() {
    using Type = InputEvent::Type;
    input->BeginFrame();
    for (const Type event : input->WindowEvents()) {
        if (event == Type::Pause || event == Type::Resume) SetPaused(event == Type::Pause);
        if (event == Type::FocusGained || event == Type::FocusLost) SetFocused(event == Type::FocusGained);
        if (event == Type::Close) services.device.Quit();
    }
}

void Engine::PollServices() {
    // Guarded one by one, so an exception from the first poll does not skip the second. With no
    // owner, the log names "Engine".
    Guarded({}, "a network callback", [this] { services.http.Poll(); });
    Guarded({}, "a network callback", [this] { services.webSockets.Poll(); });
}

void Engine::RunFixedSteps() {
    // May run no step or several in a frame, depending on the time that has built up.
    while (Time::NextFixedStep()) {
        scene->RunFixedUpdates();
        RigidBody::StepAll();
        scheduler.Run(Scheduler::Pass::FixedStep);
    }
}

void Engine::LoadScene(std::string name) {
    Scene::Load(std::move(name));
    // Carries out the request at once instead of leaving it to the end of the next frame.
    scene->RunPendingLoad();
}

void Engine::LoadScene(int buildIndex) {
    Scene::Load(buildIndex);
    scene->RunPendingLoad();
}

void Engine::SetPaused(bool value) {
    // The new value is stored before the announcement, so callbacks that ask already see it.
    // Setting the same value again announces nothing.
    if (std::exchange(paused, value) != value) scene->AnnouncePause(value);
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) scene->AnnounceFocus(value);
}

void Engine::AnnounceQuit() {
    scene->AnnounceQuit();
}

Resources& Resources::Current() {
    return Engine::Current().resources;
}

Random& RulesRandom() {
    return Engine::Current().rulesRandom;
}

Random& CosmeticRandom() {
    return Engine::Current().cosmeticRandom;
}

}  // namespace qb
