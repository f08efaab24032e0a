#include "engine/scene/scene.h"

namespace qb {

Scene::Scene() : top(""), prototypes("") {
    top.activeInScene = true;
    current = this;
}

Scene::~Scene() {
    current = nullptr;
}

void Scene::Register(Component& component) {
    if (!buildingPrototype) components.emplace_back(&component);
    NoteRearranged();
}

void Scene::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, IdOf);
        for (const Ref<Component>& component : batch) {
            if (!component->running || std::exchange(component->started, true)) continue;
            for (auto& list : updateLists) {
                list.insert(std::ranges::upper_bound(list, component->id, {}, IdOf), component);
            }
            Guarded(component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunFixedUpdates() {
    RunList(Component::kFixedUpdate, &Component::OnFixedUpdate, "OnFixedUpdate");
}

void Scene::RunUpdates() {
    RunList(Component::kUpdate, &Component::OnUpdate, "OnUpdate");
}

void Scene::RunLateUpdates() {
    RunList(Component::kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
}

void Scene::RunList(Component::Update list, void (Component::*callback)(), const char* where) {
    bool anyIdle = false;
    for (const Ref<Component>& entry : updateLists[list]) {
        Component* component = entry.Get();
        if (!component->running) continue;
        Guarded(component, where, [&] { (component->*callback)(); });
        anyIdle |= !component->updates[list];
    }
    if (anyIdle)
        std::erase_if(updateLists[list], [list](const auto& entry) { return !entry->updates[list]; });
}

void Scene::AnnouncePause(bool paused) {
    ForEach<Component>([&](Component& each) { Guarded(&each, "OnPause", [&] { each.OnPause(paused); }); });
}

void Scene::AnnounceFocus(bool focused) {
    ForEach<Component>([&](Component& each) { Guarded(&each, "OnFocus", [&] { each.OnFocus(focused); }); });
}

void Scene::AnnounceQuit() {
    ForEach<Component>([&](Component& each) { Guarded(&each, "OnQuit", [&] { each.OnQuit(); }); });
}

}  // namespace qb
