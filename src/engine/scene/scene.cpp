/*
 * Keeps the scene's components in order of creation and runs their frame callbacks. A component
 * that starts running for the first time waits for RunFirstFrames, which marks it started and puts
 * it on the update lists through Relist. RunList then walks one list by index, while Relist may
 * insert into that same list from inside a callback, so the two share nextInPass to keep the
 * position right.
 */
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
    NoteRearranged();
    if (buildingPrototype) return;
    constexpr size_t kFewestSwept = 1024;
    // Sweeping only at double the last swept size keeps the cost per added component small. The
    // first sweep comes at 2048 entries; if 1500 survive it, the next comes at 3000.
    if (components.size() >= 2 * std::max(sweptSize, kFewestSwept)) {
        std::erase_if(components, [](const Listed& each) { return !each.component; });
        sweptSize = components.size();
    }
    components.push_back({component.id, &component});
}

void Scene::NoteReparented(SceneObject& object) {
    reparented.emplace_back(&object);
    NoteRearranged();
}

void Scene::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame, {});
        // IdOf dereferences, so the destroyed ones must go before the sort.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, IdOf);
        for (const Ref<Component>& component : batch) {
            // One disabled and enabled again before its first frame is queued twice; the started
            // flag lets it through once.
            if (!component->running || std::exchange(component->started, true)) continue;
            Relist(*component);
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

// The lists hold the components that run: one that stops is dropped after the next pass, and one that runs
// again comes back in its place.
void Scene::Relist(Component& component) {
    for (int list = 0; list < Component::kUpdateCount; ++list) {
        if (!component.updates[list] || std::exchange(component.listed[list], true)) continue;
        std::vector<Ref<Component>>& entries = updateLists[list];
        const auto place = std::ranges::upper_bound(entries, component.id, {}, IdOf);
        // Behind the pass under way it waits for the next, as it would in a walk of them all.
        if (static_cast<size_t>(place - entries.begin()) < nextInPass[list]) ++nextInPass[list];
        entries.insert(place, &component);
    }
}

void Scene::RunList(Component::Update list, void (Component::*callback)(), const char* where) {
    std::vector<Ref<Component>>& entries = updateLists[list];
    bool anyIdle = false;
    for (size_t next = 0; next < entries.size();) {
        Component* component = entries[next++].Get();
        if (!component->running) {
            anyIdle = true;
            continue;
        }
        // Where the pass stands, for a component that comes back on the way.
        nextInPass[list] = next;
        Guarded(component, where, [&] { (component->*callback)(); });
        // With ids 3, 5 and 9 and 5 being visited, next is 2; waking 4 inserts it at 1 and makes
        // next 3, which is still 9.
        next = nextInPass[list];
        anyIdle |= !component->updates[list];
    }
    nextInPass[list] = SIZE_MAX;
    if (!anyIdle) return;
    std::erase_if(entries, [list](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && component->running && component->updates[list]) return false;
        // Cleared so that Relist can insert the component again when it next runs.
        if (component) component->listed[list] = false;
        return true;
    });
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
