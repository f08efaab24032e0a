#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace qb::platform {

// Auto draws on the graphics card when there is a real one.
enum class RendererChoice { Auto, Software, Gpu };

struct WindowSettings {
    std::string title;
    std::string icon;           // a sprite's name
    std::optional<Vec2i> size;  // by default a phone's shape that fits the desktop
    RendererChoice renderer = RendererChoice::Auto;
};

}  // namespace qb::platform
