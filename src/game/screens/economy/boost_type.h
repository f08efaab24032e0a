#pragma once

namespace qb {

// A kind's name is also the settings key of its count.
enum class BoostType {
    ExtraMoves,
    Packages,
    Stripes,
    ExtraTime,
    Bomb,
    MulticolorCandy,
    FreeMove,
    ExplodeArea,
    Marmalade,
    None,
};

// Whether the boost is chosen on the start menu rather than pressed during the level.
constexpr bool IsPreLevel(BoostType type) {
    return type == BoostType::Packages || type == BoostType::Stripes || type == BoostType::MulticolorCandy ||
           type == BoostType::Marmalade;
}

constexpr bool AddsToLimit(BoostType type) {
    return type == BoostType::ExtraMoves || type == BoostType::ExtraTime;
}

// Whether the boost goes off at the next piece that is pressed.
constexpr bool IsAimed(BoostType type) {
    return type == BoostType::Bomb || type == BoostType::ExplodeArea;
}

}  // namespace qb
