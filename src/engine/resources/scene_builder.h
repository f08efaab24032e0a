#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"

namespace qb {

// The member of an expanded object that names the files it was written in.
inline constexpr const char* kSourceFilesKey = "$files";

// Makes objects from an expanded tree: first all of them, then their fields, so that references can point
// anywhere. On an AssetError nothing is left behind.
class SceneBuilder {
public:
    struct Placement {
        Ref<SceneObject> parent;
        std::optional<Vec2> position;
        std::optional<float> rotation;
    };

    // A sleeping holder whose children are the scene's top objects.
    static std::unique_ptr<SceneObject> BuildScene(const Json& tree);
    static Ref<SceneObject> Instantiate(const Json& tree, const Placement& placement);
    static Ref<SceneObject> Copy(const SceneObject& original, const Placement& placement);
    static SceneObject& Prototype(const Json& tree);

private:
    struct Form;
    struct Unread {
        Component* component;
        const Json* fields;
        const std::string* type;
        const std::string* files;
        Fields::Order* order;
    };

    static SceneObject& BuildUnder(SceneObject& parent, const Json& tree);
    static void Discard(std::unique_ptr<SceneObject> broken);
    static Form* FormOf(const Json& tree);
    void Build(SceneObject& object, const Json& tree);
    void Make(SceneObject& object, const Json& tree);
    void Make(SceneObject& object, Form& form);
    static void ReadFields(const Unread& unread);

    std::vector<Unread> unreadComponents;
};

}  // namespace qb
