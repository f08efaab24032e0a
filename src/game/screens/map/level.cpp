/*
 * Opens the button if the previous level has a stored best score above zero (button 5 asks for
 * level 4), then switches on the earned stars; it never locks or hides anything again.
 */
#include "game/screens/map/level.h"

#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/map/map_progress.h"

namespace qb {

void Level::Describe(Fields& fields) {
    fields("number", number);
    fields("label", label);
    fields("lockimage", lockimage);
}

void Level::OnFirstFrame() {
    if (Settings().GetInt(BestScoreKey(number - 1)) > 0) {
        lockimage->SetActive(false);
        label->text = std::to_string(number);
    }
    for (int star = 1; star <= StoredStars(number); ++star) {
        Object().Get("Star" + std::to_string(star)).SetActive(true);
    }
}

}  // namespace qb
