/*
 * Keeps moving pictures of pieces that entered a teleport. Swallow copies the sprite, colour and
 * transform of the visible parts, and Draw moves the copies along the entrance's direction inside
 * a clip. They all share one clip, so it follows the latest entrance.
 */
#include "game/board/teleport_sink.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/field_board.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// By then even the slowest piece is out of sight.
constexpr float kSinkSeconds = 0.5f;

}  // namespace

void TeleportSink::Swallow(const Item& item, const Square& entrance, float speed) {
    const float pitch = entrance.field->squareHeight;
    beforeEdge =
        Rect::Around(entrance.Object().Position() - entrance.direction * pitch / 2.f, Vec2(2 * pitch));

    // Old copies are dropped only when another piece enters.
    std::erase_if(sinking, [](const Likeness& each) { return Time::Since(each.startTime) > kSinkSeconds; });
    for (const Ref<SpriteRenderer>& part : item.Object().GetComponentsInChildren<SpriteRenderer>()) {
        if (!part->Enabled() || !part->sprite) continue;
        sinking.push_back(
            {part->sprite, part->color, part->Object().ToWorld(), entrance.direction * speed, Time::Now()});
    }
}

void TeleportSink::Draw(DrawList& list) {
    const DrawList::ClipScope clip(list, beforeEdge, Affine());
    for (const Likeness& each : sinking) {
        Affine placement = each.placement;
        // Measured from the start rather than added up per frame: speed 10 gives 1 unit after 0.1
        // seconds.
        placement.origin += each.velocity * Time::Since(each.startTime);
        list.Add(each.sprite, each.sprite.Bounds(), placement, each.color);
    }
}

}  // namespace qb
