/*
 * Searches the scene for objects by path or tag, and keeps lists of components by type. Object
 * searches walk the active tree afresh through Gather, depth first with parents before children.
 * The component lists persist instead, and CatchUp brings one up to date when it is asked for.
 */
#include "engine/scene/scene.h"

#include <span>

namespace qb {

template <class Match>
void Scene::Gather(const SceneObject& below, Match match, size_t most, std::vector<Ref<SceneObject>>& found) {
    for (const auto& child : below.children) {
        if (found.size() == most) return;
        // Everything below an inactive object is inactive too, so the whole branch is skipped.
        if (!child->Active()) continue;
        if (match(*child)) found.emplace_back(child.get());
        Gather(*child, match, most, found);
    }
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    const auto leadsThere = [&](const SceneObject& object) {
        // The first name may match at any depth. For "A/B", an A without an active B is passed
        // over and the search goes on to the next A. Without a slash, rest is empty and Find
        // returns the object itself.
        const Ref<SceneObject> end = object.name == first ? object.Find(rest) : nullptr;
        return end && end->Active();
    };
    std::vector<Ref<SceneObject>> found;
    Gather(current->top, leadsThere, 1, found);
    return found.empty() ? nullptr : found[0]->Find(rest);
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found[0];
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
    const auto tagged = [&](const SceneObject& object) { return object.tag == tag; };
    std::vector<Ref<SceneObject>> found;
    Gather(current->top, tagged, SIZE_MAX, found);
    return found;
}

const std::vector<Scene::Indexed>& Scene::CatchUp(size_t number, Cast cast) {
    while (typeIndexes.size() <= number) typeIndexes.push_back(std::make_unique<TypeIndex>());
    TypeIndex& index = *typeIndexes[number];
    if (std::exchange(index.destroyCount, destroyCount) != destroyCount) {
        // Pruning waits until the destroy count has moved, so other calls skip this pass.
        std::erase_if(index.entries, [](const Indexed& entry) { return !entry.component; });
    }
    if (index.lastId == lastId) return index.entries;

    // The binary search needs components in rising order of id. With ids 3, 7, 9 and a lastId of
    // 7, it starts at 9.
    const auto firstNew = std::ranges::upper_bound(components, index.lastId, {}, &Listed::id);
    for (const Listed& each : std::span(firstNew, components.end())) {
        Component* component = each.component.Get();
        if (!component) continue;
        // The cast result is stored beside the component, so readers need not cast again; null
        // means it is not of this type.
        if (void* as = cast(*component)) index.entries.push_back({each.component, as});
    }
    index.lastId = lastId;
    return index.entries;
}

}  // namespace qb
