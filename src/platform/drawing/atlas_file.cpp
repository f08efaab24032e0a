#include "platform/drawing/atlas_file.h"

#include <fstream>

namespace qb::platform {
namespace {

// Few enough to stay in the processor's cache, and even, so that each band can be halved by itself.
constexpr int kBandRows = 16;

// Calls `take` with the first row and the pixels of each band.
template <class Take>
void ReadBands(const AtlasPage& page, const SpriteInfo& sprite, Take take) {
    const auto rowBytes = static_cast<std::streamsize>(sizeof(Pixel)) * page.size.x;
    const Bitmap buffer = Bitmap::Transparent({page.size.x, kBandRows});
    std::ifstream file(page.file, std::ios::binary);
    file.seekg(rowBytes * sprite.pagePosition.y);
    for (int y = 0; y < sprite.pixels.y; y += kBandRows) {
        const int rows = std::min(kBandRows, sprite.pixels.y - y);
        if (!file.read(reinterpret_cast<char*>(buffer.Row(0)), rowBytes * rows)) {
            throw std::runtime_error(page.file.string() + ": missing or damaged");
        }
        take(y, buffer.Part({sprite.pagePosition.x, 0}, {sprite.pixels.x, rows}));
    }
}

}  // namespace

Bitmap ReadSprite(const AtlasPage& page, const SpriteInfo& sprite) {
    Bitmap whole = Bitmap::Transparent(sprite.pixels);
    ReadBands(page, sprite, [&](int top, const Bitmap& band) {
        for (int y = 0; y < band.size.y; ++y) std::copy_n(band.Row(y), band.size.x, whole.Row(top + y));
    });
    return whole;
}

Bitmap ReadSpriteHalved(const AtlasPage& page, const SpriteInfo& sprite) {
    Bitmap half = Bitmap::Transparent((sprite.pixels + 1) / 2);
    ReadBands(page, sprite, [&](int top, const Bitmap& band) {
        band.HalveInto(half.Part({0, top / 2}, (band.size + 1) / 2));
    });
    return half;
}

}  // namespace qb::platform
