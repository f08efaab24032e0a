/*
 * Shows icons for what a spawner drops, turns the part that carries them and starts the throw
 * animation. SetSpawnRenderer stores the record before it asks GetImageFromType for a picture,
 * because the ingredient case reads the stored record. OnCreate has to collect the renderers
 * first, since ShowIcon indexes them.
 */
#include "game/board/blocks/disperser.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

// Indices into `_objects`, so they depend on the order of the renderers under "itemHolder".
enum IconSlot { kMiddleIcon, kLeftIcon, kRightIcon };

}  // namespace

void Disperser::Describe(Fields& fields) {
    fields("SpawnersSprite", SpawnersSprite);
    fields("ingrendientSpawnersSprite", ingrendientSpawnersSprite);
    fields("MainObject", MainObject);
    fields("_animator", _animator);
}

void Disperser::OnCreate() {
    _objects = MainObject->Get("itemHolder").GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
}

void Disperser::SetSpawnRenderer(const SingleSpawn& record) {
    spawn = record;
    const bool hasFirst = spawn.SpawnersType != Spawners::None;
    const bool hasSecond = spawn.SpawnersType_2 != Spawners::None;
    const IngredientSpawner& ingredients = hasFirst ? spawn.IngredentSpawner_01 : spawn.IngredentSpawner_02;
    if (!hasFirst && !hasSecond) return;

    if (hasFirst && hasSecond) {
        ShowIcon(kLeftIcon, GetImageFromType(spawn.SpawnersType));
        ShowIcon(kRightIcon, GetImageFromType(spawn.SpawnersType_2));
    } else if (ingredients.Ingredient_01 && ingredients.Ingredient_02) {
        // One spawner that drops both ingredients fills the pair of icons, just as two spawners
        // do.
        ShowIcon(kLeftIcon, ingrendientSpawnersSprite[0]);
        ShowIcon(kRightIcon, ingrendientSpawnersSprite[1]);
    } else {
        ShowIcon(kMiddleIcon, GetImageFromType(hasFirst ? spawn.SpawnersType : spawn.SpawnersType_2));
    }
}

void Disperser::ShowIcon(size_t slot, Sprite sprite) {
    _objects.at(slot)->sprite = sprite;
    _objects.at(slot)->Object().SetActive(true);
}

Sprite Disperser::GetImageFromType(Spawners firstType) const {
    if (firstType == Spawners::None) return {};
    // None has no picture, so the table is shifted by one: value 1 reads entry 0.
    const size_t entry = static_cast<size_t>(firstType) - 1;
    if (entry >= SpawnersSprite.size()) throw std::invalid_argument("firstType");
    if (firstType != Spawners::Ingredient) return SpawnersSprite[entry];

    for (const IngredientSpawner& drops : {spawn.IngredentSpawner_01, spawn.IngredentSpawner_02}) {
        if (drops.Ingredient_01 != drops.Ingredient_02)
            return ingrendientSpawnersSprite[drops.Ingredient_01 ? 0 : 1];
    }
    return {};
}

void Disperser::SetRotation(RotationType rotation) {
    // Indexed by the enum's value, not sorted by angle: value 2 turns to 90 degrees. A value past
    // the table leaves the rotation alone.
    constexpr std::array<float, 4> kDegrees{0, 180, 90, 270};
    const auto index = static_cast<size_t>(rotation);
    if (index < kDegrees.size()) MainObject->SetRotation(kDegrees[index]);
}

void Disperser::Animate() {
    _animator->SetTrigger("throw");
}

}  // namespace qb
