/*
 * Binds the level's rule switches to fields named exactly like the members, so renaming a member
 * does not by itself change the name the data uses.
 */
#include "game/flow/additional_settings.h"

#include "engine/resources/fields.h"

namespace qb {

void AdditionalSettings::Describe(Fields& fields) {
    fields("MulticolorSpreadJellyOnlyUnder", MulticolorSpreadJellyOnlyUnder);
    fields("StripedStopByUndestroyable", StripedStopByUndestroyable);
    fields("DoubleMulticolorDestroySquaresAndSpreadJelly", DoubleMulticolorDestroySquaresAndSpreadJelly);
    fields("SelectableSolidBlock", SelectableSolidBlock);
    fields("MulticolorDestroyByBoostAndMarmalade", MulticolorDestroyByBoostAndMarmalade);
}

}  // namespace qb
