/*
 * Holds the basic services of a Square, which can be a cell or a layer on one: its template
 * fields, its set-up on the first frame and its pictures. The picture methods go through Top, so a
 * cell shows its uppermost layer, or itself when it has none. They share `subSquares`, which must
 * stay in order from the bottom up.
 */
#include "game/board/square.h"

#include <fmt/core.h>

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"

namespace qb {

void Square::Describe(Fields& fields) {
    fields("type", type);
    fields("score", score);
    fields("canMoveIn", canMoveIn);
    fields("canMoveOut", canMoveOut);
    fields("cannotBeDestroy", cannotBeDestroy);
    fields("undestroyable", undestroyable);
    fields("aboveItem", aboveItem);
    fields("sizeInSquares", sizeInSquares);
    fields("borderSprite", borderSprite);
    fields("separatorSprite", separatorSprite);
    fields("mask", mask);
    fields("teleportEffect", teleportEffect);
}

void Square::OnFirstFrame() {
    if (!field) return;
    if (!mainSquare) Object().name = fmt::format("Square_{}_{}", col, row);
    if (!mainSquare && FlowArrow() != Arrow::None) CreateArrow(FlowArrow() == Arrow::Entry);

    const LevelData& level = LevelInPlay();
    const Ref<SpriteRenderer> own = GetComponent<SpriteRenderer>();
    // A layer or cell counts towards a Clear goal when its sprite has the same name as one of the
    // goal's sprites; its block type is not consulted.
    if (!own || !own->sprite || !level.IsTargetByActionExist(CollectingTypes::Clear)) return;
    for (const Sprite& sprite : level.GetTargetSprites()) {
        if (sprite && sprite.Name() == own->sprite.Name()) isSquareToClear = true;
    }
}

const SquareBlocks& Square::Record() const {
    return field->fieldData.At({col, row});
}

Sprite Square::GetSprite() const {
    // Dead layers must go first, since Top follows the last entry without a check. This changes
    // the list even though the method is const, so do not call it while looping over `subSquares`.
    std::erase_if(subSquares, [](const Ref<Square>& layer) { return !layer; });
    return GetSpriteRenderer()->sprite;
}

Ref<SpriteRenderer> Square::GetSpriteRenderer() const {
    return Top().GetComponent<SpriteRenderer>();
}

void Square::ForEachSpriteRenderer(const std::function<void(const Ref<SpriteRenderer>&)>& visit) const {
    if (subSquares.empty()) return visit(GetSpriteRenderer());
    for (const Ref<Square>& layer : subSquares) {
        if (layer) visit(layer->GetSpriteRenderer());
    }
}

Ref<Square> Square::GetDeepestSubSquareAboveItem() const {
    // The list runs from the bottom up, so the first match is the lowest. Entries are read without
    // a null check and must be alive.
    const auto found =
        std::ranges::find_if(subSquares, [](const Ref<Square>& layer) { return layer->aboveItem; });
    return found == subSquares.end() ? nullptr : *found;
}

}  // namespace qb
