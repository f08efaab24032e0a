#include "platform/drawing/atlas_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qb::platform {

Bitmap MapPage(const AtlasPage& page) {
    Bitmap bitmap{.size = page.size, .stride = page.size.x};
    const size_t bytes = bitmap.Bytes();

    void* memory = MAP_FAILED;
    if (const int file = open(page.file.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        if (lseek(file, 0, SEEK_END) == static_cast<off_t>(bytes)) {
            memory = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, file, 0);
        }
        close(file);
    }
    if (memory == MAP_FAILED) throw std::runtime_error(page.file.string() + ": missing or damaged");

    bitmap.pixels = {static_cast<Pixel*>(memory), [bytes](Pixel* pixels) { munmap(pixels, bytes); }};
    return bitmap;
}

}  // namespace qb::platform
