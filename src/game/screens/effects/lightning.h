#pragma once

#include "engine/scene/component.h"

namespace qb {

// A jittering line from a multicolour piece to one that it takes. It removes itself after half a second.
class Lightning : public Component {
public:
    void Describe(Fields& fields) override;
    void SetLight(Vec2 position1, Vec2 position2);

private:
    Routine StartLight(Vec2 pos1, Vec2 pos2);

    bool perlin = true;
};

}  // namespace qb
