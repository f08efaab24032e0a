#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "platform/drawing/lettering.h"

namespace qb::platform {

// The game's rounded Latin face, with a Chinese one for the characters that it lacks.
class SdlTypeface final : public GlyphSource {
public:
    // Throws when the Latin font cannot be opened.
    explicit SdlTypeface(const std::filesystem::path& bakedFolder);
    ~SdlTypeface() override;
    SdlTypeface(const SdlTypeface&) = delete;

    float Width(std::string_view line) override;
    Coverage Rasterize(std::string_view line, float emPixels) override;

private:
    // Changing a font's size empties its glyph cache, so measuring has an instance of its own.
    struct Face {
        std::filesystem::path file;
        float thickening = 0;  // ems
        TTF_Font* measuring = nullptr;
        TTF_Font* drawing = nullptr;
        int drawingSize = 0;  // quarter pixels
        bool tried = false;

        bool Open();
        TTF_Font* AtSize(float emPixels);
    };
    struct Run {
        Face* face;
        std::string text;
    };

    std::vector<Run> SplitByFace(std::string_view line);

    Face latin, chinese;
};

}  // namespace qb::platform
