/*
 * Builds scene objects from expanded JSON trees in two passes: Make creates the objects with their
 * components, and only then does ReadFields read the components' fields, so that a reference can
 * reach any object of the tree. A tree is first worked out into a Form that later builds reuse;
 * where that fails, Make reads the JSON itself. Objects and forms point into the tree, which has
 * to outlive them. A failed build discards what it made and passes the error on.
 */
#include "engine/resources/scene_builder.h"

#include <fmt/core.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace qb {
namespace {

const std::string& FilesOf(const Json& tree) {
    return tree.at(kSourceFilesKey).get_ref<const std::string&>();
}

// Where an object's own fields are read to: the builder's object, or a form that is read once per tree.
struct ObjectFields {
    std::string &name, &tag, &layer;
    bool& active;
    Vec3& position;
    float& rotation;
    Vec2& scale;
};

struct ObjectContents {
    std::optional<Value> components, children;
};

// Both ways of building read an object alike, so that a file means the same and fails the same either way.
ObjectContents ReadObject(Fields& fields, const ObjectFields& to) {
    // Taken only so that RejectUnknown does not report the key that the expansion adds.
    fields.Take(kSourceFilesKey);
    fields("name", to.name);
    fields("tag", to.tag);
    fields("layer", to.layer);
    fields("active", to.active);
    fields("position", to.position);
    fields("rotation", to.rotation);
    fields("scale", to.scale);
    ObjectContents contents{fields.Take("components"), fields.Take("children")};
    fields.RejectUnknown();
    return contents;
}

// "Image#2" is a second component of the same type.
std::string_view ComponentType(const std::string& key) {
    return std::string_view(key).substr(0, key.find('#'));
}

}  // namespace

// What Make reads from one object of an expanded tree, worked out once per tree: the same tree is built
// for every copy of a template.
struct SceneBuilder::Form {
    // `fields` and `type` point into the tree, so they survive the moves of a growing vector.
    // `order` starts empty and is filled when the fields are first read.
    struct ComponentForm {
        ComponentRegistry::Maker make;
        const Json* fields;
        const std::string* type;
        Fields::Order order;
    };

    const Json* tree = nullptr;
    const std::string* files = nullptr;
    std::string name, tag, layer;
    // The defaults have to match a new SceneObject, since Make copies them over it whether the
    // file sets them or not.
    bool active = true;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    std::vector<ComponentForm> components;
    std::vector<Form> children;
    // Of this object and all below it.
    size_t componentTotal = 0;

    // Reads as Make does, onto an object's defaults. Throws where Make would.
    explicit Form(const Json& object) : tree(&object), files(&FilesOf(object)) {
        const Value written(object, *files);
        Fields fields(written);
        const auto [parts, below] = ReadObject(fields, {name, tag, layer, active, position, rotation, scale});

        if (parts) {
            parts->ForEachMember([&](const std::string& key, const Value& member) {
                const std::string_view kind = ComponentType(key);
                const ComponentRegistry::Maker make = Resources::Current().components.MakerOf(kind);
                if (!make) written.Fail(fmt::format("unknown component type \"{}\"", kind));
                components.push_back({make, &member.Raw(), &key, {}});
            });
        }
        if (below) {
            for (const Json& child : below->Raw()) children.emplace_back(child);
        }
        // With 2 components here and children that total 3 and 1, this comes to 6.
        componentTotal = components.size();
        for (const Form& child : children) componentTotal += child.componentTotal;
    }
};

// Null for a tree that cannot become a form; that answer is kept too, so it is tried only once.
// Forms are found by the JSON's address, so `tree` must be the one that Resources holds, not a
// copy.
SceneBuilder::Form* SceneBuilder::FormOf(const Json& tree) {
    struct Prepared {
        std::unique_ptr<Form> form;
    };
    return Resources::Current()
        .Prepared<Prepared>(tree,
                            [&] {
                                // A tree that cannot be built is built the long way each time, so that its
                                // error names the object that it was to be.
                                try {
                                    return Prepared{std::make_unique<Form>(tree)};
                                } catch (...) {
                                    return Prepared{};
                                }
                            })
        .form.get();
}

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
    // Added after the build, so while the fields are read "@Rocket" still finds the new object by
    // its plain name.
    object.name += "(Clone)";
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    object.Refresh();
    return &object;
}

// Builds the original's JSON again, so changes made to the object since are not copied. Built
// children have a source too, so a part of a template can be copied by itself.
Ref<SceneObject> SceneBuilder::Copy(const SceneObject& original, const Placement& placement) {
    if (!original.source)
        throw std::logic_error(original.Path() + " was not made from a file and cannot be copied");
    return Instantiate(*original.source, placement);
}

SceneObject& SceneBuilder::Prototype(const Json& tree) {
    Scene& scene = Scene::Current();
    // The look-up adds an empty entry for a new tree. It stays empty if the build throws, and the
    // next call tries again.
    if (const Ref<SceneObject> known = scene.prototypeOf[&tree]) return *known;

    // The former value is put back rather than false, so a prototype built in the middle of
    // another leaves the flag set for the outer one.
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

// The object hangs below its parent before it is built, so its references can lead upwards. A
// failed build takes it out again.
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

// Each tree needs a builder of its own, as the list of unread components is not cleared.
void SceneBuilder::Build(SceneObject& object, const Json& tree) {
    if (Form* form = FormOf(tree)) {
        unreadComponents.reserve(form->componentTotal);
        Make(object, *form);
    } else {
        Make(object, tree);
    }
    for (const Unread& unread : unreadComponents) ReadFields(unread);
}

// Checks nothing, since the form has been read and its component types found already. The address
// of each order holds because a finished form no longer grows.
void SceneBuilder::Make(SceneObject& object, Form& form) {
    object.source = form.tree;
    object.name = form.name;
    object.tag = form.tag;
    object.layer = form.layer;
    object.activeSelf = form.active;
    object.localRotation = form.rotation;
    object.localScale = form.scale;
    object.localPosition = form.position;
    object.localDepth = form.position.z;
    object.components.reserve(form.components.size());
    object.children.reserve(form.children.size());
    for (Form::ComponentForm& component : form.components) {
        unreadComponents.push_back({&object.Attach(component.make()), component.fields, component.type,
                                    form.files, &component.order});
    }
    for (Form& child : form.children) Make(object.AddChild(""), child);
}

void SceneBuilder::Make(SceneObject& object, const Json& tree) {
    object.source = &tree;
    const Value written(tree, FilesOf(tree), &object);
    Fields fields(written);
    Vec3 position{0};
    const auto [components, children] =
        ReadObject(fields, {object.name, object.tag, object.layer, object.activeSelf, position,
                            object.localRotation, object.localScale});
    object.localPosition = position;
    // A position with a z of 5 gives a localDepth of 5.
    object.localDepth = position.z;

    if (components) {
        components->ForEachMember([&](const std::string& key, const Value& member) {
            const std::string_view type = ComponentType(key);
            std::unique_ptr<Component> component = Resources::Current().components.Make(type);
            if (!component) written.Fail(fmt::format("unknown component type \"{}\"", type));
            unreadComponents.push_back(
                {&object.Attach(std::move(component)), &member.Raw(), &key, &FilesOf(tree), nullptr});
        });
    }
    if (children) {
        for (const Json& child : children->Raw()) Make(object.AddChild(""), child);
    }
}

void SceneBuilder::ReadFields(const Unread& unread) {
    SceneObject& object = unread.component->Object();
    // The object goes along as the holder, from which references among the fields start.
    const Value holder(*object.source, *unread.files, &object);
    const Value written(*unread.fields, holder, *unread.type);
    Fields fields(written, unread.order);
    unread.component->Describe(fields);
    // Asked for last, and only in a record: a bare value goes to the first field asked for, which
    // must be one of the component's own.
    if (written.IsRecord()) fields("enabled", unread.component->enabled);
    fields.RejectUnknown();
}

}  // namespace qb
