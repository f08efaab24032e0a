// Works includes and overrides into an object file, so that SceneBuilder sees one plain tree.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/scene_builder.h"

namespace qb {
namespace {

// A type of its own, because Cached keeps entries by type and path, and the document as written is
// cached under the same path.
struct ExpandedTree {
    Json json;
};

// Takes one child name per call: "Icon/Count" finds "Icon", then looks for "Count" below it. Of
// several children with one name, the first is taken.
Json& Descendant(Json& object, std::string_view path, const Value& place) {
    if (path.empty()) return object;
    const std::string_view step = path.substr(0, path.find('/'));
    for (Json& child : object["children"]) {
        if (child.value("name", Json()) != step) continue;
        return Descendant(child, path.substr(std::min(path.size(), step.size() + 1)), place);
    }
    place.Fail(fmt::format("there is no child \"{}\" to override", step));
}

class Expander {
public:
    Expander(Resources& resources, std::string_view path)
        : resources(resources), file(fmt::format("{}.json", path)) {}

    Json Expand(const Value& written) {
        // Starts from a copy, as the template's cached tree is shared by all that include it.
        Json object = written.Has("include") ? Included(written["include"]) : Json::object();
        LayOver(object, written);
        return object;
    }

private:
    const Json& Included(const Value& path) {
        if (!resources.Exists(path.Text()))
            path.Fail(fmt::format("there is no template \"{}\"", path.Text()));
        return resources.ObjectTree(path.Text());
    }

    // Values replace, components merge field by field (null removes one), children are added at the end.
    void LayOver(Json& object, const Value& written) {
        const std::string below = object.value(kSourceFilesKey, "");
        // "Door.json" laid over "Wall.json" gives "Door.json over Wall.json". SceneBuilder needs
        // this key on each object, with or without an include.
        object[kSourceFilesKey] = below.empty() ? file : fmt::format("{} over {}", file, below);

        written.ForEachMember([&](const std::string& key, const Value& member) {
            if (key == "children") {
                for (size_t i = 0; i < member.Count(); ++i) object[key].push_back(Expand(member[i]));
            } else if (key == "components") {
                // Merging anything but a record would replace all of the template's components.
                if (!member.IsRecord()) member.Fail("expected a record");
                object[key].merge_patch(member.Raw());
            } else if (key != "include" && key != "override") {
                object[key] = member.Raw();
            }
        });
        // Comes after the children are added, so a path can also reach a child that this same file
        // adds.
        if (!written.Has("override")) return;
        written["override"].ForEachMember([&](const std::string& path, const Value& changes) {
            if (changes.Has("include")) changes.Fail("an override cannot include; add a child instead");
            LayOver(Descendant(object, path, changes), changes);
        });
    }

    Resources& resources;
    std::string file;
};

}  // namespace

const Json& Resources::ObjectTree(std::string_view path) {
    const auto expand = [&] {
        // An include asks for its tree from inside this call, before the outer one is cached, so a
        // circle would recurse without end.
        if (std::ranges::find(includeChain, path) != includeChain.end()) {
            throw AssetError(
                fmt::format("{}.json: includes itself: {}", path, fmt::join(includeChain, " > ")));
        }
        includeChain.emplace_back(path);
        // Pops the chain on a throw too; a path left behind would look like a circle to the next
        // load.
        const std::unique_ptr<Resources, void (*)(Resources*)> leave(
            this, [](Resources* self) { self->includeChain.pop_back(); });

        const Value written = Load(path);
        Json tree = Expander(*this, path).Expand(written);
        // Replaces the name of an included template as well: "Blocks/SolidBlock" becomes
        // "SolidBlock" unless the file itself gives a name.
        if (!written.Has("name")) tree["name"] = path.substr(path.rfind('/') + 1);
        return ExpandedTree{std::move(tree)};
    };
    return Cached<ExpandedTree>(path, expand).json;
}

}  // namespace qb
