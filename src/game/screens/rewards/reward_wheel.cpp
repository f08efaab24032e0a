/*
 * Holds what a sector wins and writes its count on the sector at creation, so that a count of 5
 * reads "x5".
 */
#include "game/screens/rewards/reward_wheel.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {

void RewardWheel::Describe(Fields& fields) {
    fields("type", type);
    fields("count", count);
    fields("description", description);
    fields("descriptionLocalizationRefrence", descriptionLocalizationRefrence);
}

void RewardWheel::OnCreate() {
    // The text is made once from the field, so a later change of `count` does not show.
    Object().Get("Count").GetComponent<Label>()->text = "x" + std::to_string(count);
}

std::string RewardWheel::GetDescription() const {
    return LocalizationManager::GetText(descriptionLocalizationRefrence, description);
}

}  // namespace qb
