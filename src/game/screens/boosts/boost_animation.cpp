/*
 * Plays the blast of an aimed boost and then clears the board beneath it. ShowEffect only spawns
 * particles that remove themselves after a set time. OnFinished does the damage, starts the
 * level's match routine and destroys this object. `square` has to be set before OnFinished runs,
 * since both kinds of blast work from it.
 */
#include "game/screens/boosts/boost_animation.h"

#include "engine/render/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/resources/template.h"
#include "game/board/level/level_data.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kFireworkSeconds = 1;
constexpr float kCircleSeconds = 0.4f;

}  // namespace

void BoostAnimation::Describe(Fields& fields) {
    fields.Operation("ShowEffect", this, &BoostAnimation::ShowEffect);
    fields.Operation("OnFinished", this, &BoostAnimation::OnFinished);
}

void BoostAnimation::ShowEffect() {
    const Vec2 here = Object().Position();
    const Ref<SceneObject> firework = Template::Load("Prefabs/Effects/Firework").Instantiate(here);
    firework->DestroyAfter(kFireworkSeconds);
    // A substring test, so anything added before or after this part of the name does not matter.
    // Other boosts keep the plain firework.
    if (Name().find("area_explosion") == std::string::npos) return;

    firework->GetComponent<ParticleSystem>()->startColor = kWhite;
    Template::Load("Prefabs/Effects/CircleExpl").Instantiate(here)->DestroyAfter(kCircleSeconds);
}

void BoostAnimation::OnFinished(BoostType boostType) {
    LevelManager& level = *LevelManager::THIS;
    SoundBase::Play(&SoundBase::destroyPackage);
    const bool spread = level.levelData->IsTargetByActionExist(CollectingTypes::Spread);
    if (boostType == BoostType::Bomb) {
        // An empty square still changes its type; only the destruction below needs a piece.
        if (spread) square->SetType(SquareTypes::JellyBlock);
        if (square->item) square->item->DestroyItem({.showScore = true});
    } else if (boostType == BoostType::ExplodeArea) {
        BlastArea(spread);
    }
    // The routine is started on the level, because this object is destroyed on the next line.
    level.StartRoutine(level.FindMatchDelay());
    Object().Destroy();
}

// Works in two passes: it gathers pieces and their squares first, so that CheckSquares gets the
// whole area before any piece is destroyed.
void BoostAnimation::BlastArea(bool spread) const {
    LevelManager& level = *LevelManager::THIS;
    LevelManager::Items items;
    LevelManager::Squares cells;
    for (const Ref<Item>& item : level.GetItemsAround9(square)) {
        if (!item) continue;
        const bool spared = item->currentType == ItemsTypes::MULTICOLOR &&
                            !level.AdditionalSettings.MulticolorDestroyByBoostAndMarmalade;
        // A piece that is returned more than once is kept once, so it is destroyed and scored a
        // single time.
        if (spared || std::ranges::count(items, item) > 0) continue;
        items.push_back(item);
        cells.push_back(item->square);
    }
    if (spread) level.levelData->targetObject->CheckSquares(cells);
    for (const Ref<Item>& item : items) {
        // A piece that cannot explode stays, although its square was already passed to
        // CheckSquares.
        if (item->Explodable()) item->DestroyItem({.showScore = true});
    }
}

}  // namespace qb
