#include "game/screens/localization/localize_text.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/localization/localization_manager.h"

namespace qb {
namespace {

// Labels with these ids keep the text that they were designed with.
constexpr std::array kUntranslated{33, 45};

}  // namespace

void LocalizeText::Describe(Fields& fields) {
    fields("instanceID", instanceID);
}

void LocalizeText::OnEnable() {
    Translate();
    Listen(LocalizationManager::OnLanguageChanged, &LocalizeText::Translate);
}

void LocalizeText::Translate() {
    if (std::ranges::count(kUntranslated, instanceID) > 0) return;
    std::string& text = GetComponent<Label>()->text;
    text = LocalizationManager::GetText(instanceID, text);
}

}  // namespace qb
