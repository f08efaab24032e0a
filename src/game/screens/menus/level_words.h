#pragma once

#include "engine/scene/component.h"

namespace qb {

// Puts the win sequence's hint where the screen's orientation leaves room for it.
class Taptoskip : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 verticalOrientationPosition{0}, horizontalOrientationPosition{0};

private:
    void OnFirstFrame() override;
};

// Keeps a praise word over the board in play.
class PopupWords : public Component {
private:
    void OnUpdate() override;
};

}  // namespace qb
