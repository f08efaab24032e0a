#include "platform/headless/null_display.h"

#include "engine/render/sprite_index.h"
#include "engine/render/text/utf8.h"

namespace qb::platform {

float EvenTypeface::Width(std::string_view line) {
    constexpr float kLetterWidth = 0.55f;
    float width = 0;
    while (!line.empty()) width += IsIdeographic(TakeCodePoint(line)) ? 1 : kLetterWidth;
    return width;
}

const SpriteIndex& NullDisplay::Sprites() const {
    if (sprites) return *sprites;
    // Asked for on every sprite read from an asset: find the folder's index once.
    static const SpriteIndex& baked = SpriteIndex::Load(QUILLBERRY_BAKED_DIR);
    return baked;
}

}  // namespace qb::platform
