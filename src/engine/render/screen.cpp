/*
 * Forwards each query to the display of the current engine, looked up anew on every call, so an
 * engine must be current first.
 */
#include "engine/render/screen.h"

#include "engine/engine.h"
#include "engine/services/display.h"

namespace qb {

Vec2 Screen::Size() {
    return Engine::Current().services.display.Size();
}

Rect Screen::SafeArea() {
    return Engine::Current().services.display.SafeArea();
}

Typeface& Screen::Font() {
    return Engine::Current().services.display.Font();
}

const SpriteIndex& Screen::Sprites() {
    return Engine::Current().services.display.Sprites();
}

}  // namespace qb
