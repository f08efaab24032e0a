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
    return sprites ? *sprites : SpriteIndex::Load(QUILLBERRY_BAKED_DIR);
}

}  // namespace qb::platform
