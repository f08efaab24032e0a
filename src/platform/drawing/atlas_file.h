#pragma once

#include "engine/render/sprite_index.h"
#include "platform/drawing/bitmap.h"

namespace qb::platform {

// Maps the page into memory, read-only, so that only the rows that are used are ever read.
// Throws when the file is missing or of the wrong size.
Bitmap MapPage(const AtlasPage& page);

// Part of a page at half its size. It is read a few rows at a time, which is quicker than mapping pixels that
// are needed only once, and takes no memory.
Bitmap ReadHalved(const AtlasPage& page, Vec2i position, Vec2i size);

}  // namespace qb::platform
