#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/component.h"

namespace qb {

// The running engine's objects: searches, the components' frame callbacks, destruction and scene loads.
class Scene {
public:
    Scene();
    ~Scene();
    static Scene& Current() { return *current; }

    // --- Loading. "Scenes/index" lists the scenes' names by build index.

    // Both take effect at the end of the frame. A scene that cannot be built is logged and the old one stays.
    static void Load(std::string name);
    static void Load(int buildIndex);
    static const std::string& Name() { return current->name; }
    // Raised with the scene's name, after its components have woken and before their first frame.
    static inline Event<const std::string&> OnLoaded;

    // --- Searches see active objects only.

    // The first object of that name, depth first; "Name/Child" goes on from there.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> TopObjects() { return current->top.Children(); }

    // In the order of creation. T may be a base class or an interface.
    template <class T>
    static Ref<T> FindFirst();
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly);
    // Visits each T that is active and enabled, without allocating; not those created on the way.
    template <class T, class Visit>
    static void ForEach(Visit&& visit);
    // Visits what FindAll would find, in its order and without allocating; not those created on the way.
    template <class T, class Visit>
    static void ForEachFound(Visit&& visit, Search search = Search::ActiveOnly);

    // The id of the newest object or component.
    static int LastId() { return current->lastId; }
    // Rises whenever an object or component is added, moved in the tree, (de)activated or destroyed.
    static std::int64_t Arrangement() { return current->arrangement; }
    // Visits, in the order of creation, each running T whose object was given a new parent since the last
    // such visit, of any type; for what follows its parent lazily, so that no frame walks all of them.
    template <class T, class Visit>
    static void ForEachReparented(Visit&& visit);

private:
    friend class Component;
    friend class Engine;
    friend class SceneBuilder;
    friend class SceneObject;

    struct Indexed {
        Ref<Component> component;
        void* as;
    };
    // The components of one searched type, caught up with the scene on each search.
    struct TypeIndex {
        std::vector<Indexed> entries;
        int lastId = 0;
        std::int64_t destroyCount = 0;
    };
    struct TimedDestroy {
        Ref<SceneObject> object;
        double when;
    };
    using Cast = void* (*)(Component&);

    template <class T>
    const std::vector<Indexed>& IndexOf() {
        static const size_t number = searchedTypeCount++;
        return CatchUp(number, [](Component& component) -> void* { return component.CastTo<T>(); });
    }
    const std::vector<Indexed>& CatchUp(size_t number, Cast cast);
    template <class Match>
    static void Gather(const SceneObject& below, Match match, size_t most,
                       std::vector<Ref<SceneObject>>& found);

    static int NextId() { return current ? ++current->lastId : 0; }
    static int IdOf(const Ref<Component>& component) { return component->id; }
    void Register(Component& component);
    void NoteRearranged() { ++arrangement; }
    void NoteReparented(SceneObject& object);

    void RunFirstFrames();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunList(Component::Update list, void (Component::*callback)(), const char* where);
    void Relist(Component& component);
    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void RunPendingDestroys();
    void EndComponent(Component& component);
    void EndTree(SceneObject& object);
    void ForgetDestroyed();
    void RunPendingLoad();
    void DestroyAll(bool keptObjectsToo);

    static inline Scene* current = nullptr;
    static inline size_t searchedTypeCount = 0;

    SceneObject top;
    // Holds one sleeping, unsearchable instance of each template whose fields have been asked for.
    SceneObject prototypes;
    std::unordered_map<const Json*, Ref<SceneObject>> prototypeOf;
    bool buildingPrototype = false;

    std::string name;
    std::optional<std::string> pendingLoad;
    int lastId = 0;
    std::int64_t arrangement = 0, destroyCount = 0;

    // All of these are in the order of creation.
    struct Listed {
        int id;
        Ref<Component> component;
    };
    // Destroyed ones are swept out as the list grows, so that a destruction costs no walk of all of them.
    std::vector<Listed> components;
    size_t sweptSize = 0;
    std::vector<Ref<Component>> updateLists[Component::kUpdateCount];
    size_t nextInPass[Component::kUpdateCount] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::vector<std::unique_ptr<TypeIndex>> typeIndexes;

    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<TimedDestroy> timedDestroys;
    std::vector<Ref<SceneObject>> endingChildren;
    std::vector<Component*> refreshing;

    std::vector<Ref<SceneObject>> reparented;
    std::vector<Indexed> reparentedFound;  // kept for its room
};

template <class T>
Ref<T> Scene::FindFirst() {
    for (const auto& [component, as] : current->IndexOf<T>()) {
        if (component->Object().Active()) return {static_cast<T*>(as), *component};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Scene::FindAll(Search search) {
    std::vector<Ref<T>> found;
    for (const auto& [component, as] : current->IndexOf<T>()) {
        if (search == Search::IncludeInactive || component->Object().Active()) {
            found.emplace_back(static_cast<T*>(as), *component);
        }
    }
    return found;
}

template <class T, class Visit>
void Scene::ForEach(Visit&& visit) {
    const std::vector<Indexed>& entries = current->IndexOf<T>();
    for (size_t i = 0, count = entries.size(); i < count && i < entries.size(); ++i) {
        const Component* component = entries[i].component.Get();
        if (component && component->running) visit(*static_cast<T*>(entries[i].as));
    }
}

template <class T, class Visit>
void Scene::ForEachFound(Visit&& visit, Search search) {
    const std::vector<Indexed>& entries = current->IndexOf<T>();
    for (size_t i = 0, count = entries.size(); i < count && i < entries.size(); ++i) {
        const Component* component = entries[i].component.Get();
        if (component && (search == Search::IncludeInactive || component->Object().Active()))
            visit(*static_cast<T*>(entries[i].as));
    }
}

template <class T, class Visit>
void Scene::ForEachReparented(Visit&& visit) {
    std::vector<Indexed>& found = current->reparentedFound;
    found.clear();
    for (const Ref<SceneObject>& object : current->reparented) {
        if (!object) continue;
        for (const auto& component : object->components) {
            if (T* as = component->template CastTo<T>()) found.push_back({component.get(), as});
        }
    }
    current->reparented.clear();
    // An object moved twice lists its components twice.
    const auto idOf = [](const Indexed& entry) { return entry.component->id; };
    std::ranges::sort(found, {}, idOf);
    const auto repeats = std::ranges::unique(found, {}, idOf);
    found.erase(repeats.begin(), repeats.end());
    for (size_t i = 0; i < found.size(); ++i) {
        const Component* component = found[i].component.Get();
        if (component && component->running) visit(*static_cast<T*>(found[i].as));
    }
}

}  // namespace qb
