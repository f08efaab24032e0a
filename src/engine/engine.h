#pragma once

#include <typeindex>

#include "engine/base/random.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"

namespace qb {

class InputState;
class RenderPass;
class Resources;

// One run of the game. There is one engine at a time, and nothing of it is left for the next.
class Engine {
public:
    Engine(Services services, Resources& resources, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;

    static Engine& Current() { return *current; }

    // The whole of one frame; its phases are listed in docs/architecture.md.
    void RunFrame(double realSeconds);
    // The first step of a frame by itself, for a loop that runs no frames while it is in the background.
    void PollInput();
    // Builds a scene now, between frames.
    void LoadScene(std::string name);
    void LoadScene(int buildIndex);

    void SetPaused(bool value);
    void SetFocused(bool value);
    bool Paused() const { return paused; }
    bool Focused() const { return focused; }
    // Tells the components that the application is closing.
    void AnnounceQuit();

    // This run's one T, made on first use and destroyed after the scene.
    template <class T>
    static T& Local();

    // How the wiring hands the game a service or setting that the engine does not know.
    template <class T>
    void Provide(T& service) {
        provided[typeid(T)] = &service;
    }
    // Null when none was provided.
    template <class T>
    static T* Provided() {
        const auto entry = current->provided.find(typeid(T));
        return entry == current->provided.end() ? nullptr : static_cast<T*>(entry->second);
    }

    const Services services;
    Resources& resources;
    Scheduler scheduler;
    Random rulesRandom;
    Random cosmeticRandom;

private:
    void PollServices();
    void RunFixedSteps();

    static inline Engine* current = nullptr;

    std::unique_ptr<InputState> input;
    std::unique_ptr<RenderPass> renderPass;
    std::unique_ptr<Scene> scene;
    std::vector<std::shared_ptr<void>> locals;
    std::unordered_map<std::type_index, void*> provided;
    bool paused = false, focused = true;
};

template <class T>
T& Engine::Local() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        current->locals.emplace_back(instance, [](T* ending) {
            delete ending;
            instance = nullptr;
        });
    }
    return *instance;
}

// The running engine's settings store.
inline SettingsStore& Settings() {
    return Engine::Current().services.settings;
}

}  // namespace qb
