/*
 * Draws planned strokes with an accelerated SDL renderer, each as a quad of two triangles.
 * `MakeGpuPresenter` decides whether the renderer will do, and `Show` then repaints the whole
 * window, which is why it has no use for `exposed`. Textures come from a cache keyed by bitmap id
 * that is swept after each frame.
 */
#include <array>

#include "platform/drawing/stroke_planner.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_handle.h"

namespace qb::platform {
namespace {

constexpr int kTextureAge = 120;  // frames

// A pixel is laid out as 0xAARRGGBB: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha
// 0x80.
SDL_Color ToSdl(Pixel pixel) {
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

// Asks the current OpenGL context, so a renderer must have been created first. Without a name to
// judge by, the answer is yes.
bool IsEmulated() {
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    return !name ||
           std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "Software"},
                               [name](const char* word) { return SDL_strstr(name, word) != nullptr; });
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(SdlHandle<SDL_Renderer> made) : renderer(std::move(made)) {
        // Quads without a texture blend as the renderer says, the others as their texture says, so
        // both get the same mode.
        SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied);
    }

    void Show(const StrokePlanner& plan, bool) override {
        const SDL_Color background = ToSdl(plan.Background());
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
        // Clearing ignores the clip rectangle that the last stroke of the previous frame left
        // behind.
        SDL_RenderClear(renderer.get());
        for (const Stroke& stroke : plan.Strokes()) Draw(stroke);
        SDL_RenderPresent(renderer.get());
        textures.Sweep(kTextureAge);
    }

private:
    void Draw(const Stroke& stroke) {
        static constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
        // A stroke without a bitmap may have size 0, which must not become a divisor below.
        const Vec2 size = glm::max(stroke.bitmap.size, 1);
        std::array<SDL_Vertex, kCorners.size()> vertices;
        std::ranges::transform(kCorners, vertices.begin(), [&](Vec2 corner) {
            const Vec2 at = stroke.place(corner);
            // A source from 16 to 32 in a bitmap 64 wide gives 0.25 to 0.5. SDL refuses
            // coordinates outside 0 to 1, so rounding must not carry them over the edge.
            const Vec2 uv = glm::clamp((stroke.source.min + corner * stroke.source.Size()) / size, 0.f, 1.f);
            return SDL_Vertex{{at.x, at.y}, ToSdl(stroke.tint), {uv.x, uv.y}};
        });
        const SDL_Rect clip = platform::ToSdl(stroke.area);
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometry(renderer.get(), stroke.bitmap ? TextureOf(stroke) : nullptr, vertices.data(),
                           vertices.size(), kTriangles.data(), kTriangles.size());
    }

    SDL_Texture* TextureOf(const Stroke& stroke) {
        const auto upload = [&] {
            const Bitmap& bitmap = stroke.bitmap;
            SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_STATIC, bitmap.size.x,
                                                             bitmap.size.y));
            SDL_UpdateTexture(texture.get(), nullptr, bitmap.Row(0), Pitch(bitmap));
            SDL_SetTextureBlendMode(texture.get(), premultiplied);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            return texture;
        };
        return textures.Get(stroke.bitmapId, upload).get();
    }

    // The result is source + target * (1 - source alpha), for colours already multiplied by their
    // alpha. Half-transparent white, stored as 128, over 200 gives 128 + 200 * 127 / 255, about
    // 228.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Declared before the textures so that it is destroyed after them; destroying a renderer frees
    // its textures too.
    SdlHandle<SDL_Renderer> renderer;
    AgingCache<SdlHandle<SDL_Texture>> textures;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window, bool evenEmulated) {
    SdlHandle<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || (!evenEmulated && IsEmulated())) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace qb::platform
