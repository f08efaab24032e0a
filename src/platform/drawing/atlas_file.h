#pragma once

#include "engine/render/sprite_index.h"
#include "platform/drawing/bitmap.h"

namespace qb::platform {

// Maps the page into memory, read-only, so that only the rows that are used are ever read.
// Throws when the file is missing or of the wrong size.
Bitmap MapPage(const AtlasPage& page);

}  // namespace qb::platform
