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

}  // namespace qb
