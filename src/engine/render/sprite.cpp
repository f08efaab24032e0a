/*
 * Resolves sprite names through the screen's index and gives empty handles a shared blank
 * description.
 */
#include "engine/render/sprite.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_index.h"
#include "engine/resources/value.h"

namespace qb {

Sprite Sprite::Find(std::string_view name) {
    return Screen::Sprites().Find(name);
}

const SpriteInfo& Sprite::Info() const {
    // Only the pixels are zeroed: pixelsPerUnit keeps its 100, so Size() gives 0 / 100.
    static const SpriteInfo kNothing{.pixels = Vec2i(0)};
    return info ? *info : kNothing;
}

void Read(const Value& value, Sprite& out) {
    out = {};
    if (value.IsNull() || value.Text().empty()) return;
    out = Sprite::Find(value.Text());
    if (!out) value.Fail("unknown sprite \"" + value.Text() + "\"");
}

}  // namespace qb
