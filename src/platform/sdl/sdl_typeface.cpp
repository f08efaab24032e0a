/*
 * Measures and rasterizes lines of text with SDL_ttf, changing between two faces by character.
 * `Width` and `Rasterize` both begin with `SplitByFace`. Widths then come from a font of one large
 * fixed size, and pictures from a second instance that `AtSize` resizes. The Latin face opens in
 * the constructor, the Chinese one when a character first needs it.
 */
#include "platform/sdl/sdl_typeface.h"

#include "engine/base/log.h"
#include "engine/render/text/utf8.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {
namespace {

constexpr int kMeasuringEm = 256;
// SDL_ttf takes sizes in whole points. At 18 dpi a point is a quarter of a pixel, so 13.3 pixels
// become 53 points, or 13.25 pixels.
constexpr int kQuarterPixelDpi = 72 / 4;
// In ems: from the middle of the line's box down to the baseline, and up to the tallest accent.
constexpr float kBaselineDrop = 0.35f;
constexpr float kHalfHeight = 0.7f;
// The Chinese face has no bold weight to go with the Latin one.
constexpr float kChineseThickening = 0.014f;

TTF_Font* OpenFont(const std::filesystem::path& file) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringEm);
    if (!font) return nullptr;
    // Unhinted text has the same proportions at every size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

// `glyphs` has 8 bits a pixel.
Coverage ToCoverage(const SDL_Surface& glyphs) {
    Coverage coverage = Coverage::Blank({glyphs.w, glyphs.h});
    for (int y = 0; y < glyphs.h; ++y) {
        // Goes row by row because a surface's rows may be padded beyond its width.
        std::copy_n(static_cast<const uint8_t*>(glyphs.pixels) + y * glyphs.pitch, glyphs.w,
                    coverage.values.data() + y * glyphs.w);
    }
    return coverage;
}

}  // namespace

bool SdlTypeface::Face::Open() {
    // One attempt is final, so a missing file costs one warning and not one for each character.
    if (!tried) {
        tried = true;
        measuring = OpenFont(file);
        drawing = OpenFont(file);
        if (!drawing) LogWarning("Cannot open the font {}", file.string());
    }
    return measuring && drawing;
}

// Needs a face whose `Open` has returned true.
TTF_Font* SdlTypeface::Face::AtSize(float emPixels) {
    const int size = RoundToInt(emPixels * 4);
    if (size != drawingSize) TTF_SetFontSizeDPI(drawing, size, kQuarterPixelDpi, kQuarterPixelDpi);
    drawingSize = size;
    return drawing;
}

SdlTypeface::SdlTypeface(const std::filesystem::path& bakedFolder)
    : latin{bakedFolder / "Fonts/latin.ttf"}, chinese{bakedFolder / "Fonts/chinese.ttc", kChineseThickening} {
    if (TTF_Init() != 0 || !latin.Open()) ThrowSdlError("Cannot open the font " + latin.file.string());
}

SdlTypeface::~SdlTypeface() {
    for (TTF_Font* font : {latin.measuring, latin.drawing, chinese.measuring, chinese.drawing}) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

// Joins neighbouring characters of the same face into one run and drops control characters. If
// only the last two characters of `Hi 你好` are missing from the Latin face, the runs are `Hi ` and
// `你好`.
std::vector<SdlTypeface::Run> SdlTypeface::SplitByFace(std::string_view line) {
    std::vector<Run> runs;
    while (!line.empty()) {
        const std::string_view from = line;
        const char32_t character = TakeCodePoint(line);
        if (character < ' ') continue;
        // The order matters: the Chinese face is opened only for a character that the Latin one
        // lacks. If it cannot be opened, the Latin face takes the character after all.
        Face* face = TTF_GlyphIsProvided32(latin.measuring, character) || !chinese.Open() ? &latin : &chinese;
        if (runs.empty() || runs.back().face != face) runs.push_back({face});
        // `TakeCodePoint` has shortened `line`, so the difference in length is the character's
        // bytes, 2 for `é`.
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
    // Measured at 256 pixels to the em, a total of 320 pixels is 1.25 ems.
    return static_cast<float>(total) / kMeasuringEm;
}

Coverage SdlTypeface::Rasterize(std::string_view line, float emPixels) {
    constexpr SDL_Color kInk{255, 255, 255, 255}, kPaper{0, 0, 0, 255};
    // At 20 pixels to the em the middle lies at 14, the baseline at 21, and the picture is 28 high
    // whatever the text.
    const int middle = static_cast<int>(std::ceil(kHalfHeight * emPixels));
    const int baseline = middle + RoundToInt(kBaselineDrop * emPixels);

    std::vector<std::pair<Coverage, Vec2i>> pieces;
    int width = 0;
    for (const auto& [face, text] : SplitByFace(line)) {
        TTF_Font* font = face->AtSize(emPixels);
        // Shading white on black gives 8-bit pixels that run from paper to ink, which serve
        // directly as coverage.
        const SdlHandle<SDL_Surface> glyphs(TTF_RenderUTF8_Shaded(font, text.c_str(), kInk, kPaper));
        if (!glyphs) continue;
        Coverage piece = ToCoverage(*glyphs).Widened(face->thickening * emPixels);
        const Vec2i margin = (piece.size - Vec2i(glyphs->w, glyphs->h)) / 2;
        // Subtracting the ascent puts both faces on one baseline. Half of what widening added is
        // taken off as well: a piece 4 pixels wider than its glyphs starts 2 further left.
        pieces.emplace_back(std::move(piece), Vec2i(width, baseline - TTF_FontAscent(font)) - margin);
        width += glyphs->w;
    }
    Coverage result = Coverage::Blank({width, 2 * middle});
    for (const auto& [piece, at] : pieces) result.Stamp(piece, at);
    return result;
}

}  // namespace qb::platform
