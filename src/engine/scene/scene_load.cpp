/*
 * Records a requested scene and swaps it in when RunPendingLoad runs: build, destroy the old
 * objects, move the new ones in, wake them, announce.
 */
#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_builder.h"
#include "engine/scene/scene.h"

namespace qb {

void Scene::Load(std::string name) {
    current->pendingLoad = std::move(name);
}

void Scene::Load(int buildIndex) {
    Load(LoadAsset<std::vector<std::string>>("Scenes/index").at(buildIndex));
}

void Scene::RunPendingLoad() {
    if (!pendingLoad) return;
    // Taken out first, so a Load from a callback below stays pending for the next run.
    const std::string next = *std::exchange(pendingLoad, std::nullopt);

    // Built apart, so that its references cannot reach the old scene, and a broken file leaves that one
    // running.
    std::unique_ptr<SceneObject> built;
    try {
        built = SceneBuilder::BuildScene(Resources::Current().ObjectTree("Scenes/" + next));
    } catch (const AssetError& error) {
        LogError("{}", error.what());
        return;
    }

    DestroyAll(false);
    name = next;
    LogInfo("Scene: {}", name);
    std::vector<Component*> woken;
    for (const Ref<SceneObject>& object : built->Children()) {
        object->MoveUnder(top);
        object->SpreadActivity(woken);
    }
    // Refreshed only after all objects have moved, so callbacks find the whole scene in place.
    for (Component* component : woken) component->Refresh();
    OnLoaded.Raise(name);
}

}  // namespace qb
