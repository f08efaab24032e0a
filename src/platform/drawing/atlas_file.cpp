#include "platform/drawing/atlas_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qb::platform {
namespace {

class PageFile {
public:
    explicit PageFile(const AtlasPage& page)
        : page(page), descriptor(open(page.file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    ~PageFile() {
        if (descriptor >= 0) close(descriptor);
    }

    Bitmap Map() const {
        Bitmap bitmap{.size = page.size, .stride = page.size.x};
        const size_t bytes = bitmap.Bytes();
        Require(lseek(descriptor, 0, SEEK_END) == static_cast<off_t>(bytes));
        void* memory = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, descriptor, 0);
        Require(memory != MAP_FAILED);
        bitmap.pixels = {static_cast<Pixel*>(memory), [bytes](Pixel* pixels) { munmap(pixels, bytes); }};
        return bitmap;
    }

    // `rows` has the page's width.
    void Read(int firstRow, const Bitmap& rows) const {
        const auto offset = static_cast<off_t>(sizeof(Pixel)) * page.size.x * firstRow;
        Require(pread(descriptor, rows.Row(0), rows.Bytes(), offset) == static_cast<ssize_t>(rows.Bytes()));
    }

private:
    void Require(bool sound) const {
        if (!sound) throw std::runtime_error(page.file.string() + ": missing or damaged");
    }

    const AtlasPage& page;
    int descriptor;
};

}  // namespace

Bitmap MapPage(const AtlasPage& page) {
    return PageFile(page).Map();
}

Bitmap ReadHalved(const AtlasPage& page, Vec2i position, Vec2i size) {
    constexpr int kBandRows = 16;
    const PageFile file(page);
    const Bitmap buffer = Bitmap::Transparent({page.size.x, kBandRows});
    const Bitmap half = Bitmap::Transparent((size + 1) / 2);
    for (int y = 0; y < size.y; y += kBandRows) {
        const Vec2i band{size.x, std::min(kBandRows, size.y - y)};
        file.Read(position.y + y, buffer.Part({0, 0}, {page.size.x, band.y}));
        buffer.Part({position.x, 0}, band).HalveInto(half.Part({0, y / 2}, (band + 1) / 2));
    }
    return half;
}

}  // namespace qb::platform
