#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/services/display.h"

namespace qb::platform {

// Needs no font files: a Chinese character is one em wide and any other 0.55.
class EvenTypeface final : public Typeface {
public:
    float Width(std::string_view line) override;
};

// A screen that nobody sees. It knows the sprites of this build, but none of their pixels.
class NullDisplay final : public Display {
public:
    Vec2i Size() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Display::SafeArea()); }
    const SpriteIndex& Sprites() const override;
    Typeface& Font() override { return typeface; }
    bool IsVisible() const override { return visible; }
    void Present(const DrawList& picture) override { lastPicture = picture; }

    Vec2i size{540, 960};
    std::optional<Rect> safeArea;
    const SpriteIndex* sprites = nullptr;  // replaces the baked ones
    bool visible = false;                  // set it to have `lastPicture` filled
    DrawList lastPicture;

private:
    EvenTypeface typeface;
};

}  // namespace qb::platform
