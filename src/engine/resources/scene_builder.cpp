#include "engine/resources/scene_builder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace qb {
namespace {

const std::string& FilesOf(const Json& tree) {
    return tree.at(kSourceFilesKey).get_ref<const std::string&>();
}

}  // namespace

std::unique_ptr<SceneObject> SceneBuilder::BuildScene(const Json& tree) {
    std::unique_ptr<SceneObject> holder(new SceneObject(""));
    try {
        SceneBuilder().Build(*holder, tree);
    } catch (...) {
        Discard(std::move(holder));
        throw;
    }
    return holder;
}

Ref<SceneObject> SceneBuilder::Instantiate(const Json& tree, const Placement& placement) {
    SceneObject& object = BuildUnder(placement.parent ? *placement.parent : Scene::Current().top, tree);
    object.name += "(Clone)";
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    object.Refresh();
    return &object;
}

Ref<SceneObject> SceneBuilder::Copy(const SceneObject& original, const Placement& placement) {
    if (!original.source)
        throw std::logic_error(original.Path() + " was not made from a file and cannot be copied");
    return Instantiate(*original.source, placement);
}

SceneObject& SceneBuilder::Prototype(const Json& tree) {
    Scene& scene = Scene::Current();
    if (const Ref<SceneObject> known = scene.prototypeOf[&tree]) return *known;

    const bool outer = std::exchange(scene.buildingPrototype, true);
    try {
        scene.prototypeOf[&tree] = &BuildUnder(scene.prototypes, tree);
    } catch (...) {
        scene.buildingPrototype = outer;
        throw;
    }
    scene.buildingPrototype = outer;
    return *scene.prototypeOf[&tree];
}

SceneObject& SceneBuilder::BuildUnder(SceneObject& parent, const Json& tree) {
    SceneObject& object = parent.AddChild("");
    try {
        SceneBuilder().Build(object, tree);
    } catch (...) {
        Discard(object.Detach());
        throw;
    }
    return object;
}

void SceneBuilder::Discard(std::unique_ptr<SceneObject> broken) {
    broken.reset();
    Scene::Current().ForgetDestroyed();
}

void SceneBuilder::Build(SceneObject& object, const Json& tree) {
    Make(object, tree);
    for (const Unread& unread : unreadComponents) ReadFields(unread);
}

void SceneBuilder::Make(SceneObject& object, const Json& tree) {
    object.source = &tree;
    const Value written(tree, FilesOf(tree), &object);
    Fields fields(written);
    Vec3 position{0};
    fields.Take(kSourceFilesKey);
    fields("name", object.name);
    fields("tag", object.tag);
    fields("layer", object.layer);
    fields("active", object.activeSelf);
    fields("position", position);
    fields("rotation", object.localRotation);
    fields("scale", object.localScale);
    object.localPosition = position;
    object.localDepth = position.z;
    const std::optional<Value> components = fields.Take("components");
    const std::optional<Value> children = fields.Take("children");
    fields.RejectUnknown();

    if (components) {
        components->ForEachMember([&](const std::string& key, const Value& member) {
            // "Image#2" is a second component of the same type.
            const std::string_view type = std::string_view(key).substr(0, key.find('#'));
            std::unique_ptr<Component> component = Resources::Current().components.Make(type);
            if (!component) written.Fail(fmt::format("unknown component type \"{}\"", type));
            unreadComponents.push_back({&object.Attach(std::move(component)), &member.Raw(), &key});
        });
    }
    if (children) {
        for (const Json& child : children->Raw()) Make(object.AddChild(""), child);
    }
}

void SceneBuilder::ReadFields(const Unread& unread) {
    SceneObject& object = unread.component->Object();
    const Value holder(*object.source, FilesOf(*object.source), &object);
    const Value written(*unread.fields, holder, *unread.type);
    Fields fields(written);
    unread.component->Describe(fields);
    if (written.IsRecord()) fields("enabled", unread.component->enabled);
    fields.RejectUnknown();
}

}  // namespace qb
