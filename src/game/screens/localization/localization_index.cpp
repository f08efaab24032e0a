/*
 * Resolves the number through the manager's table at each call and stores no result, so a later
 * call follows a change of language.
 */
#include "game/screens/localization/localization_index.h"

#include "engine/resources/fields.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {

void LocalizationIndex::Describe(Fields& fields) {
    fields("text", text);
    fields("index", index);
}

std::string LocalizationIndex::Localized() const {
    return LocalizationManager::GetText(index, text);
}

}  // namespace qb
