/*
 * Hands out light handles on expanded object trees and passes those trees to SceneBuilder when
 * objects are wanted. A Template holds just a pointer to a tree that Resources returned by
 * reference, so copies share the tree and two are equal when they point to the same one. Name,
 * Prototype and both Instantiate calls reach it through Tree(), which stops an empty handle.
 */
#include "engine/resources/template.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/scene_builder.h"

namespace qb {

Template Template::Load(std::string_view path) {
    Template loaded;
    loaded.tree = &Resources::Current().ObjectTree(path);
    return loaded;
}

Template Template::LoadIfPresent(std::string_view path) {
    return Resources::Current().Cached<Template>(
        path, [&] { return Resources::Current().Exists(path) ? Load(path) : Template(); });
}

std::vector<Template> Template::LoadAll(std::string_view folder) {
    return Resources::Current().Cached<std::vector<Template>>(folder, [&] {
        std::vector<Template> templates;
        for (const std::string& path : Resources::Current().List(folder)) templates.push_back(Load(path));
        return templates;
    });
}

const Json& Template::Tree() const {
    // This is a logic_error and no AssetError, so code that catches bad files does not catch it.
    if (!tree) throw std::logic_error("used an empty Template");
    return *tree;
}

const std::string& Template::Name() const {
    return Tree().at("name").get_ref<const std::string&>();
}

SceneObject& Template::Prototype() const {
    return SceneBuilder::Prototype(Tree());
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    return SceneBuilder::Instantiate(Tree(), {parent});
}

Ref<SceneObject> Template::Instantiate(Vec2 position, float degrees, Ref<SceneObject> parent) const {
    return SceneBuilder::Instantiate(Tree(), {parent, position, degrees});
}

Ref<SceneObject> InstantiateCopy(const SceneObject& original, Ref<SceneObject> parent) {
    return SceneBuilder::Copy(original, {parent});
}

void Read(const Value& value, Template& out) {
    // Null gives an empty Template; a value that is neither null nor text already fails inside
    // Text().
    out = value.IsNull() ? Template() : Template::LoadIfPresent(value.Text());
    if (!out && !value.IsNull()) value.Fail("there is no template \"" + value.Text() + "\"");
}

}  // namespace qb
