/*
 * Gives a piece its colour number and the matching sprite from the set of the current level.
 * RandomizeColor draws one number and passes it to each colourable part through SetColor, which
 * swaps the sprite and tells the followers. NestedColor is such a follower, with sprites taken
 * from its owner at creation.
 */
#include "game/pieces/colors/colorable_component.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/colors/color_generator.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

constexpr int kFirstUniqueColor = 1000;

}  // namespace

int IColorableComponent::UniqueColorOf(const Component& component) {
    return kFirstUniqueColor + component.Id();
}

void IColorableComponent::Describe(Fields& fields) {
    fields("Sprites", Sprites);
    fields("directSpriteRenderer", directSpriteRenderer);
}

void IColorableComponent::OnCreate() {
    itemComponent = GetComponent<Item>();
    iColorableComponents = Object().GetComponentsInChildren<IColorableComponent>();
    iColorChangables = Object().GetComponentsInChildren<IColorChangable>(Search::IncludeInactive);
    if (!directSpriteRenderer) directSpriteRenderer = Object().GetComponentInChildren<SpriteRenderer>();
}

void IColorableComponent::OnEnable() {
    // A piece that cannot combine gets a number derived from its component's id, such as 1007 for
    // id 7, rather than a colour index.
    if (itemComponent && !itemComponent->Combinable) color = UniqueColorOf(*this);
}

void IColorableComponent::SetColor(int value) {
    const std::vector<Sprite>& set = GetSprites(LevelManager::THIS->currentLevel);
    // A value outside the set changes nothing: with 6 sprites, 0 to 5 are accepted.
    if (value < 0 || value >= std::ssize(set)) return;
    // A MULTICOLOR piece keeps its colour number, yet its sprite and followers still change.
    if (!itemComponent || itemComponent->currentType != ItemsTypes::MULTICOLOR) color = value;
    if (directSpriteRenderer) directSpriteRenderer->sprite = set[value];
    for (const auto& follower : iColorChangables) follower->OnColorChanged(value);
}

void IColorableComponent::RandomizeColor(IColorGenerator& generator) {
    // Drawn once for all parts, since separate draws could differ. The piece must already have its
    // cell.
    const int drawn = generator.GenColor(*itemComponent->square);
    for (const auto& part : iColorableComponents) part->SetColor(drawn);
}

const std::vector<Sprite>& IColorableComponent::GetSprites(int level) const {
    const auto own = std::ranges::find(Sprites, std::max(level, 1), &SpritePerLevel::level);
    // A level without its own set uses the first entry, so Sprites must not be empty, or at()
    // throws.
    return own != Sprites.end() ? own->Sprites : Sprites.at(0).Sprites;
}

Sprite IColorableComponent::GetSprite(int level, int spriteColor) const {
    const std::vector<Sprite>& set = GetSprites(level);
    if (set.empty()) return {};
    // Unlike SetColor, an index out of range falls back to the first sprite.
    return spriteColor >= 0 && spriteColor < std::ssize(set) ? set[spriteColor] : set.front();
}

const std::vector<Sprite>& IColorableComponent::GetSpritesOrAdd(int level) {
    if (std::ranges::find(Sprites, level, &SpritePerLevel::level) == Sprites.end()) {
        // Adding a set may move the others, so references from earlier GetSprites calls must not
        // be kept across this.
        Sprites.push_back({level, Sprites.at(0).Sprites});
    }
    return GetSprites(level);
}

void NestedColor::OnCreate() {
    const Ref<IColorableComponent> owner = Object().GetComponentInParent<IColorableComponent>();
    if (owner && LevelManager::THIS) Sprites = owner->GetSprites(LevelManager::THIS->currentLevel);
}

void NestedColor::OnColorChanged(int color) {
    if (color >= 0 && color < std::ssize(Sprites)) GetComponent<SpriteRenderer>()->sprite = Sprites[color];
}

}  // namespace qb
