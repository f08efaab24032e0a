/*
 * Lays the lettering out on every draw, so that changed text or style shows at once, in a box
 * around the object's origin.
 */
#include "engine/render/text/world_text.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"

namespace qb {

void WorldText::Describe(Fields& fields) {
    fields("text", text);
    fields("box", box);
    style.Describe(fields);
    Renderer::Describe(fields);
}

void WorldText::Draw(DrawList& list) {
    block.Layout(Screen::Font(), text, style, box);
    block.Draw(list, Rect::Around(kZero, box), Object().ToWorld());
}

}  // namespace qb
