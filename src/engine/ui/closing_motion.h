#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qb {

// Lets its object's picture fade or shrink away once the object is deactivated. Only the picture lingers: the
// object is inactive at once, and takes no input.
class ClosingMotion final : public Component {
public:
    void Describe(Fields& fields) override;

    bool Playing() const;
    float Alpha() const;
    float Scale() const;

    float seconds = 0.18f;  // of real time
    float endAlpha = 0;
    float endScale = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    // From 0 to 1, and beyond once it has ended.
    float Progress() const;

    double openedAt = 0;
    std::optional<double> closedAt;
};

}  // namespace qb
