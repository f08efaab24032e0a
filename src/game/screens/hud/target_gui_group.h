#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qb {

class HorizontalLayout;
class Label;
class TargetCounter;
class TargetGUI;

// A row of the level's goals, filled once the level is loaded. Three steps below "PreFailed", the continue
// panel, it shows only the goals that are still open.
class TargetGUIGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // Anything but the empty text widens the margins.
    void SetDescription(const std::optional<std::string>& text);
    // Draws a row of just two slots together.
    void SetPadding();

    Ref<HorizontalLayout> hg;
    std::vector<Ref<TargetGUI>> list;
    Ref<Label> description;

private:
    void OnEnable() override;
    void OnLevelLoaded();

    Routine WaitForTarget();
    void DisableImages();
    void ClearTargets();
    void SetTargets();
    std::vector<Ref<TargetCounter>> CountersToShow() const;
    void ShrinkSlots(size_t shown);
    void SetMargins(float left, float right);
};

}  // namespace qb
