/*
 * Plays a burst whose look depends on a colour index. Enabling finds the particle system and, for
 * one object name, gives it the current level's item sprites; SetColor then picks the frame and
 * tints and starts it. SetColor relies on what OnEnable found, so the object must be enabled
 * first.
 */
#include "game/screens/effects/splash_particles.h"

#include "engine/render/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/resources/template.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/colorable_component.h"

namespace qb {
namespace {

constexpr float kSheetShares = 6;

}  // namespace

void SplashParticles::Describe(Fields& fields) {
    fields("tinted", tinted);
    fields("tints", tints);
}

void SplashParticles::OnEnable() {
    ps = GetComponent<ParticleSystem>();
    if (Name() != "FireworkSplash(Clone)" || !LevelManager::THIS) return;
    const auto colors = Template::Load("Items/Item").GetComponent<IColorableComponent>();
    ps->sprites = colors->GetSpritesOrAdd(LevelManager::THIS->currentLevel);
}

void SplashParticles::OnUpdate() {
    if (attached) Object().SetPosition(attached->Position());
}

void SplashParticles::SetColor(int index_) {
    // The start frame is a share of the sheet.
    const float startFrame = static_cast<float>(index_ + 1) / kSheetShares;
    // With 12 sprites, index 2 gives 3 / 6 * 12, which is frame 6.
    ps->frame = static_cast<int>(std::floor(startFrame * static_cast<float>(ps->sprites.size())));
    // An index without a tint leaves the start colours as they were.
    if (index_ >= 0 && index_ < std::ssize(tints)) {
        for (const Ref<ParticleSystem>& juice : tinted) juice->startColor = tints[index_];
    }
    ps->Play();
}

}  // namespace qb
