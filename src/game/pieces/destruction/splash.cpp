/*
 * Takes an effect from the named pool, places it before switching it on, and passes on a colour
 * only when one is given.
 */
#include "game/pieces/destruction/splash.h"

#include "game/flow/object_pooler.h"
#include "game/screens/effects/splash_particles.h"

namespace qb {

void ShowSplash(std::string_view pool, Vec2 position, std::optional<int> color) {
    const Ref<SceneObject> effect = ObjectPooler::Instance->GetPooledObject(pool, false);
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetActive(true);
    if (color) effect->GetComponent<SplashParticles>()->SetColor(*color);
}

}  // namespace qb
