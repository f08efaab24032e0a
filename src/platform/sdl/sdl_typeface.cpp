#include "platform/sdl/sdl_typeface.h"

#include "engine/base/log.h"
#include "engine/render/text/utf8.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {
namespace {

constexpr int kMeasuringEm = 256;
constexpr int kQuarterPixelDpi = 72 / 4;
// In ems: from the middle of the line's box down to the baseline, and up to the tallest accent.
constexpr float kBaselineDrop = 0.35f;
constexpr float kHalfHeight = 0.7f;

TTF_Font* OpenFont(const std::filesystem::path& file, int style) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringEm);
    if (!font) return nullptr;
    // Unhinted text has the same proportions at every size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontStyle(font, style);
    return font;
}

// `glyphs` has 8 bits a pixel.
void Stamp(const SDL_Surface& glyphs, Vec2i at, Coverage& line) {
    const PixelRect area = PixelRect{at, at + Vec2i(glyphs.w, glyphs.h)}.Within({{0, 0}, line.size});
    for (int y = area.min.y; y < area.max.y; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(glyphs.pixels) + (y - at.y) * glyphs.pitch;
        std::copy_n(row + (area.min.x - at.x), area.Size().x, line.values.data() + y * line.size.x + area.min.x);
    }
}

}  // namespace

bool SdlTypeface::Face::Open() {
    if (!tried) {
        tried = true;
        measuring = OpenFont(file, style);
        drawing = OpenFont(file, style);
        if (!drawing) LogWarning("Cannot open the font {}", file.string());
    }
    return measuring && drawing;
}

TTF_Font* SdlTypeface::Face::AtSize(float emPixels) {
    const int size = RoundToInt(emPixels * 4);
    if (size != drawingSize) TTF_SetFontSizeDPI(drawing, size, kQuarterPixelDpi, kQuarterPixelDpi);
    drawingSize = size;
    return drawing;
}

SdlTypeface::SdlTypeface(const std::filesystem::path& bakedFolder)
    : latin{bakedFolder / "Fonts/latin.ttf"}, chinese{bakedFolder / "Fonts/chinese.ttc", TTF_STYLE_BOLD} {
    if (TTF_Init() != 0 || !latin.Open()) ThrowSdlError("Cannot open the font " + latin.file.string());
}

SdlTypeface::~SdlTypeface() {
    for (TTF_Font* font : {latin.measuring, latin.drawing, chinese.measuring, chinese.drawing}) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

std::vector<SdlTypeface::Run> SdlTypeface::SplitByFace(std::string_view line) {
    std::vector<Run> runs;
    while (!line.empty()) {
        const std::string_view from = line;
        const char32_t character = TakeCodePoint(line);
        if (character < ' ') continue;
        Face* face = TTF_GlyphIsProvided32(latin.measuring, character) || !chinese.Open() ? &latin : &chinese;
        if (runs.empty() || runs.back().face != face) runs.push_back({face});
        runs.back().text += from.substr(0, from.size() - line.size());
    }
    return runs;
}

float SdlTypeface::Width(std::string_view line) {
    int total = 0;
    for (const auto& [face, text] : SplitByFace(line)) {
        int width = 0;
        TTF_SizeUTF8(face->measuring, text.c_str(), &width, nullptr);
        total += width;
    }
    return static_cast<float>(total) / kMeasuringEm;
}

Coverage SdlTypeface::Rasterize(std::string_view line, float emPixels) {
    struct Piece {
        SdlHandle<SDL_Surface> glyphs;
        Vec2i at;
    };
    const int middle = static_cast<int>(std::ceil(kHalfHeight * emPixels));
    const int baseline = middle + RoundToInt(kBaselineDrop * emPixels);

    std::vector<Piece> pieces;
    Coverage result{{0, 2 * middle}};
    for (const auto& [face, text] : SplitByFace(line)) {
        TTF_Font* font = face->AtSize(emPixels);
        SdlHandle<SDL_Surface> glyphs(TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!glyphs) continue;
        const Vec2i at{result.size.x, baseline - TTF_FontAscent(font)};
        result.size.x += glyphs->w;
        pieces.push_back({std::move(glyphs), at});
    }
    result.values.resize(static_cast<size_t>(result.size.x) * result.size.y);
    for (const auto& [glyphs, at] : pieces) Stamp(*glyphs, at, result);
    return result;
}

}  // namespace qb::platform
