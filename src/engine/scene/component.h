#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/routines/waits.h"
#include "engine/scene/cast_table.h"
#include "engine/scene/scene_object.h"

namespace qb {

class Fields;

// One behaviour of a SceneObject. A type that asset files may name is listed in src/app/components/.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    // Names the fields that a file may set and the operations that it may bind; see resources/fields.h.
    virtual void Describe(Fields&) {}
    // An animation has written to one of those fields.
    virtual void OnFieldAnimated() {}

    // Not yet set in the constructor: use OnCreate.
    SceneObject& Object() const { return *object; }
    const std::string& Name() const { return object->name; }
    // Unique among objects and components, and rising in the order of creation.
    int Id() const { return id; }
    std::string DebugName() const override;

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    void SetEnabled(bool value);
    bool Enabled() const { return enabled; }
    bool ActiveAndEnabled() const { return enabled && object->Active(); }
    // Created, active and enabled, and not destroyed: its callbacks run.
    bool Running() const { return running; }
    // Its OnFirstFrame has run, or is running.
    bool Started() const { return started; }
    // Takes this component alone off its object, at the frame's next point of destruction.
    void Remove();

    // Runs the routine to its first wait. It ends when the object is deactivated or destroyed, and starting
    // one on an inactive object is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls after `seconds` of game time, active or not, unless this component is destroyed first.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);

    // Subscribes until this component is next disabled; call it from OnEnable.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Callback callback) {
        event.SubscribeDuring(&EnabledScope(), this, std::move(callback));
    }
    template <class... Args, class Self>
    void Listen(Event<Args...>& event, void (Self::*method)(Args...)) {
        Listen(event, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }

protected:
    // Once, when the object is first active, with all fields and children in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only for a component that had OnCreate.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class Scheduler;

    enum Update { kFixedUpdate, kUpdate, kLateUpdate, kUpdateCount };

    // Private, so that only a component that overrides none of them gets here and is dropped from the list.
    virtual void OnFixedUpdate() { updates[kFixedUpdate] = false; }
    virtual void OnUpdate() { updates[kUpdate] = false; }
    virtual void OnLateUpdate() { updates[kLateUpdate] = false; }

    // Runs the callbacks that are due after a change of activity.
    void Refresh();
    void StopTasks(bool delayedCallsToo);
    const Tracked& EnabledScope();
    // This as a T, or null; T may be a base class or an interface.
    template <class T>
    T* CastTo() {
        if (classNumber < 0) classNumber = CastTable::ClassOf(typeid(*this));
        return CastTable::Cast<T>(*this, classNumber);
    }

    SceneObject* object = nullptr;
    int id = 0;
    int classNumber = -1;
    bool enabled = true;
    bool created = false, running = false, started = false, removalPending = false, destroyed = false;
    bool updates[kUpdateCount] = {true, true, true};
    bool listed[kUpdateCount] = {};
    std::vector<Ref<Task>> tasks;
    std::unique_ptr<Tracked> enabledScope;
};

template <class T, class Configure>
Ref<T> SceneObject::AddComponent(Configure configure) {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    component->object = this;
    configure(*component);
    AttachAndWake(std::move(component));
    return added;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = component->template CastTo<T>()) return {match, *component};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found, false, Search::ActiveOnly);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Search search) const {
    if (Ref<T> own = GetComponent<T>()) return own;
    for (const auto& child : children) {
        if (!child->activeSelf && search == Search::ActiveOnly) continue;
        if (Ref<T> below = child->GetComponentInChildren<T>(search)) return below;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, true, search);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found, bool descend, Search search) const {
    for (const auto& component : components) {
        if (T* match = component->template CastTo<T>()) found.emplace_back(match, *component);
    }
    if (!descend) return;
    for (const auto& child : children) {
        if (child->activeSelf || search == Search::IncludeInactive) child->Collect(found, true, search);
    }
}

}  // namespace qb
