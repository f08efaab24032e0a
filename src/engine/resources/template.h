#pragma once

#include "engine/resources/value.h"
#include "engine/scene/component.h"

namespace qb {

// An object file that copies can be made of; a field of this type is written as its resource path.
class Template {
public:
    Template() = default;
    // Throws AssetError.
    static Template Load(std::string_view path);
    // Empty when there is no such file.
    static Template LoadIfPresent(std::string_view path);
    // The templates directly in a folder, sorted by path.
    static std::vector<Template> LoadAll(std::string_view folder);

    explicit operator bool() const { return tree != nullptr; }
    bool operator==(const Template&) const = default;

    // The name of its top object, by default the file's.
    const std::string& Name() const;
    // An instance that never wakes and that searches never find, for reading the template's values.
    SceneObject& Prototype() const;
    template <class T>
    Ref<T> GetComponent() const {
        return Prototype().GetComponent<T>();
    }

    // The copy is named "<name>(Clone)" and has woken before the call returns. Under a parent it keeps the
    // file's local placement, unless a world position is given.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
    Ref<SceneObject> Instantiate(Vec2 position, float degrees = 0, Ref<SceneObject> parent = {}) const;

private:
    const Json& Tree() const;

    const Json* tree = nullptr;
};

// A copy of a scene object as its file describes it, without the changes made to it since.
Ref<SceneObject> InstantiateCopy(const SceneObject& original, Ref<SceneObject> parent);

void Read(const Value& value, Template& out);

}  // namespace qb
