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

constexpr bool AddsToLimit(BoostType type) {
    return type == BoostType::ExtraMoves || type == BoostType::ExtraTime;
}

// Whether the boost goes off at the next piece that is pressed.
constexpr bool IsAimed(BoostType type) {
    return type == BoostType::Bomb || type == BoostType::ExplodeArea;
}

}  // namespace qb
