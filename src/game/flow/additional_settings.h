#pragma once

namespace qb {

class Fields;

// The rule switches of the asset "Scriptable/AdditionalSettings".
struct AdditionalSettings {
    void Describe(Fields& fields);

    bool DoubleMulticolorDestroySquaresAndSpreadJelly = false;
    bool MulticolorSpreadJellyOnlyUnder = false;
    bool MulticolorDestroyByBoostAndMarmalade = false;
    // A line blast stops before an undestroyable block.
    bool StripedStopByUndestroyable = false;
    // A boost can be aimed at a block that holds no piece.
    bool SelectableSolidBlock = false;
};

}  // namespace qb
