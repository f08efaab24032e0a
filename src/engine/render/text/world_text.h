#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text/text_block.h"

namespace qb {

// Lettering among the sprites, in a box around its object. Sizes are local units.
class WorldText : public Renderer {
public:
    std::string text;
    TextStyle style{.size = 0.5f};
    Vec2 box{0};  // a side that is 0 sets no limit

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    TextBlock block;
};

}  // namespace qb
