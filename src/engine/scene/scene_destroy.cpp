#include "engine/engine.h"

namespace qb {

void Scene::RunPendingDestroys() {
    std::erase_if(timedDestroys, [](const TimedDestroy& timed) {
        if (timed.object && timed.when <= Time::Now() + kTimeTolerance) timed.object->Destroy();
        return !timed.object;
    });

    // Callbacks may doom more, so this goes in rounds. Nothing is freed before a round's callbacks are over.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto loose = std::exchange(doomedComponents, {});
        for (const Ref<Component>& component : loose) {
            if (component) EndComponent(*component);
        }
        endingChildren.clear();
        for (const Ref<SceneObject>& object : objects) {
            if (!object) continue;
            object->SetActive(false);
            EndTree(*object);
        }
        Engine::Current().scheduler.Sweep();

        for (const Ref<Component>& component : loose) {
            if (!component) continue;
            std::erase_if(component->object->components,
                          [gone = component.Get()](const auto& each) { return each.get() == gone; });
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->Detach();
        }
        ForgetDestroyed();
    }
}

void Scene::EndComponent(Component& component) {
    if (std::exchange(component.destroyed, true)) return;
    component.Refresh();
    if (component.created) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
    component.StopTasks(true);
}

void Scene::EndTree(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) EndComponent(*object.components[i]);
    // The children as they are after the callbacks, listed in one buffer for the whole tree so that ending
    // an object allocates nothing.
    const size_t first = endingChildren.size();
    for (const auto& child : object.children) endingChildren.emplace_back(child.get());
    const size_t end = endingChildren.size();
    for (size_t i = first; i < end; ++i) EndTree(*endingChildren[i]);
    endingChildren.resize(first);
}

void Scene::ForgetDestroyed() {
    for (auto& list : updateLists) std::erase(list, nullptr);
    ++destroyCount;
    NoteRearranged();
}

void Scene::DestroyAll(bool keptObjectsToo) {
    // Also sweeps up what the departing components create on their way out.
    for (bool any = true; any; RunPendingDestroys()) {
        any = false;
        for (const auto& object : top.children) {
            if (object->keptAcrossLoads && !keptObjectsToo) continue;
            object->Destroy();
            any = true;
        }
    }
}

}  // namespace qb
