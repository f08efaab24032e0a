#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/resources/json_fwd.h"

namespace qb {

class Collider;
class Component;

// Which of an object's two placements stays as it is when it gets a new parent.
enum class Keep { World, Local };

enum class Search { ActiveOnly, IncludeInactive };

// A node of the scene: a name, a transform, children and components. Include component.h to use it.
class SceneObject final : public Tracked {
public:
    // A new, active, empty object; at the top of the scene when it has no parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    std::string name;
    std::string tag;
    // Names the layer that queries find this object's colliders on.
    std::string layer;

    // Unique among objects and components, and rising in the order of creation.
    int Id() const { return id; }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    // --- Life cycle

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    // Whether this object and all its ancestors are active.
    bool Active() const { return activeInScene; }
    // Takes effect at the frame's next point of destruction.
    void Destroy();
    void DestroyAfter(float seconds);
    bool DestroyPending() const { return destroyPending; }
    // Moves the object to the top of the scene, where it outlives scene loads.
    void KeepAcrossLoads();

    // --- Tree

    // Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Follows a path such as "Banner/Buttons" or "../Title", through inactive objects too.
    Ref<SceneObject> Find(std::string_view path) const;
    // As Find, but a missing object is an error that names the path.
    SceneObject& Get(std::string_view path) const;
    // Whether `other` is this object or lies below it.
    bool Contains(const SceneObject& other) const;

    // --- Transform. Depth only orders drawing: smaller is nearer to the viewer.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    float LocalDepth() const { return localDepth; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalDepth(float depth);

    // From this object's space to the world.
    const Affine& ToWorld() const {
        if (worldStale) UpdateWorld();
        return toWorld;
    }
    Vec2 Position() const { return ToWorld().origin; }
    float Rotation() const;
    Vec2 Scale() const;
    float Depth() const;
    void SetPosition(Vec2 position);
    void SetPosition(Vec2 position, float depth);
    void SetRotation(float degrees);
    void SetDepth(float depth);

    // --- Components. T may be a base class or an interface.

    // `configure` sets the fields before the component wakes.
    template <class T, class Configure = void (*)(T&)>
    Ref<T> AddComponent(Configure configure = [](T&) {});
    int ComponentCount() const { return static_cast<int>(components.size()); }
    // In the order attached.
    Component& ComponentAt(int index) const { return *components.at(index); }
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // This object first, then depth first. Search::ActiveOnly leaves out descendants that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
    // This object first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const;

private:
    friend class Collider;
    friend class Scene;
    friend class SceneBuilder;

    explicit SceneObject(std::string name);

    // Adds a sleeping child: it counts as inactive until its next Refresh.
    SceneObject& AddChild(std::string childName);
    Component& Attach(std::unique_ptr<Component> component);
    void AttachAndWake(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& newParent);
    // Brings the activity of this subtree up to date and runs the callbacks that follow from it.
    void Refresh();
    void SpreadActivity(std::vector<Component*>& changed);
    void MarkWorldStale();
    void UpdateWorld() const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool descend, Search search) const;

    int id;
    // The top of the scene is a hidden object without a parent.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // What this object was built from, for making copies of it.
    const Json* source = nullptr;

    Vec2 localPosition{0}, localScale{1};
    float localRotation = 0, localDepth = 0;
    mutable Affine toWorld;
    mutable bool worldStale = true;

    // The enabled colliders here, which are told when the object moves.
    std::vector<Collider*> colliders;

    bool activeSelf = true, activeInScene = false;
    bool destroyPending = false, keptAcrossLoads = false;
};

}  // namespace qb
