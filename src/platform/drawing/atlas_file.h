#pragma once

#include "engine/render/sprite_index.h"
#include "platform/drawing/bitmap.h"

namespace qb::platform {

// A sprite's pixels from its page's file, of which no more stays in memory. Both throw when the file is
// missing or too short.
Bitmap ReadSprite(const AtlasPage& page, const SpriteInfo& sprite);
Bitmap ReadSpriteHalved(const AtlasPage& page, const SpriteInfo& sprite);

}  // namespace qb::platform
