#pragma once

#include "engine/scene/component.h"

namespace qb {

class BonusSpin;

// The map's way to the bonus wheel. It waits for the world time, and goes away when the day's spins are used.
class BonusSpinButton : public Component {
public:
    // The settings key of the last spin's date.
    static constexpr std::string_view kLastSpinKey = "Spin";

    void Describe(Fields& fields) override;

    void OnClick();
    void OnSpin();
    void CheckSpin();

private:
    void OnFirstFrame() override;

    void SetVisible(bool visible);

    Ref<BonusSpin> spin;
};

}  // namespace qb
