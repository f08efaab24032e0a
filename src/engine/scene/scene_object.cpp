/*
 * Keeps the tree of scene objects and works out which of them are active. A parent owns its
 * children through unique_ptr, and the raw parent pointer leads back up to one hidden top object.
 * Create and SetParent link an object into the tree first and refresh it after; Refresh then
 * settles the activity of the subtree and calls the components it changed for. Destroy and
 * DestroyAfter only queue the object with the Scene.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace qb {

SceneObject::SceneObject(std::string name) : name(std::move(name)), id(Scene::NextId()) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = (parent ? *parent : Scene::Current().top).AddChild(std::move(name));
    // AddChild leaves activeInScene false, so this first Refresh is what switches the object on,
    // provided its parent is active.
    object.Refresh();
    return &object;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    // Below an inactive parent the flag is still stored, and it takes effect when the parent comes
    // on.
    if (std::exchange(activeSelf, active) != active) Refresh();
}

void SceneObject::Destroy() {
    // The flag keeps a second call from queuing the object twice.
    if (!std::exchange(destroyPending, true)) Scene::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
    Scene::Current().timedDestroys.push_back({this, Time::Now() + seconds});
}

void SceneObject::KeepAcrossLoads() {
    keptAcrossLoads = true;
    if (Parent()) SetParent({});
}

Ref<SceneObject> SceneObject::Parent() const {
    // An object directly below the hidden top reports no parent, although its pointer is set.
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject& destination = newParent ? *newParent : Scene::Current().top;
    if (&destination == parent) return;
    // Such a move would make a ring of owners, cut off from the top.
    if (Contains(destination)) throw std::logic_error(Path() + " cannot go below itself");

    // Read before the move, while the old ancestors still determine these values.
    const Vec2 position = Position(), scale = Scale();
    const float rotation = Rotation(), depth = Depth();
    MoveUnder(destination);
    if (keep == Keep::World) {
        SetPosition(position, depth);
        SetRotation(rotation);
        const Vec2 inherited = destination.Scale();
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. With a 0 on either axis
        // there is no quotient, and the local scale stays as it was.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    }
    Refresh();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(own - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    // The limit is taken after Detach, so it does not count this object. With A, B, C, moving A to
    // 5 clamps to 2 and gives B, C, A.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
    Scene::Current().NoteRearranged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* current = const_cast<SceneObject*>(this);
    while (current && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash: "Banner/Buttons" loses 7 characters and leaves "Buttons".
        // The last step has no slash, hence the min.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            // From the hidden top this gives null, which ends the walk. From an object just below
            // it, ".." reaches the top itself, so "../Title" finds siblings there too.
            current = current->parent;
        } else if (step != ".") {
            const auto match = std::ranges::find_if(current->children,
                                                    [&](const auto& child) { return child->name == step; });
            current = match == current->children.end() ? nullptr : match->get();
        }
    }
    return current;
}

SceneObject& SceneObject::Get(std::string_view path) const {
    const Ref<SceneObject> found = Find(path);
    if (!found) throw EmptyRefError(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
    return *found;
}

bool SceneObject::Contains(const SceneObject& other) const {
    return &other == this || (other.parent && Contains(*other.parent));
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->id = Scene::NextId();
    Scene::Current().Register(*component);
    return *components.emplace_back(std::move(component));
}

void SceneObject::AttachAndWake(std::unique_ptr<Component> component) {
    Attach(std::move(component)).Refresh();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto own = parent->children.begin() + SiblingIndex();
    // The pointer is taken out first, since erasing a slot that still owned the object would
    // delete it. The parent field keeps its value, which SetSiblingIndex needs.
    std::unique_ptr<SceneObject> self = std::move(*own);
    parent->children.erase(own);
    return self;
}

void SceneObject::MoveUnder(SceneObject& newParent) {
    // Detach looks the object up in its old parent, so the parent field may change only
    // afterwards.
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkWorldStale();
    Scene::Current().NoteReparented(*this);
}

void SceneObject::Refresh() {
    // All flags first, so that each callback sees the whole subtree as it is going to be. The list is one
    // buffer shared with the refreshes that the callbacks cause, which add theirs behind this one's.
    std::vector<Component*>& changed = Scene::Current().refreshing;
    const size_t first = changed.size();
    SpreadActivity(changed);
    Scene::Current().NoteRearranged();
    const size_t end = changed.size();
    // Goes by index because a callback's own refresh may grow the buffer and move its storage.
    // That refresh trims back to where it began, so the entries before end stay put.
    for (size_t i = first; i < end; ++i) changed[i]->Refresh();
    changed.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = activeSelf && parent->activeInScene;
    // Activity below depends on this object's, so when this one is unchanged the walk can stop
    // here.
    if (std::exchange(activeInScene, active) == active) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(changed);
}

}  // namespace qb
