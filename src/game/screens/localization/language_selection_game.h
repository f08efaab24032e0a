#pragma once

#include "engine/scene/component.h"
#include "engine/services/cultures.h"

namespace qb {

class Dropdown;

struct CurtureTuple {
    void Describe(Fields& fields);

    std::string culture;  // a code such as "zh-CN"
};

// Fills the drop-down on its object with the languages that have a table.
class LanguageSelectionGame : public Component {
public:
    void Describe(Fields& fields) override;

    // For the drop-down's `onValueChanged`.
    void OnChangeLanguage();
    const Culture& GetSelectedLanguage() const;

    // Listed after the languages that are found by their table's name.
    std::vector<CurtureTuple> extraLanguages;

private:
    void OnFirstFrame() override;

    void ListCultures();
    void Preselect();

    std::vector<Culture> cultures;
    Ref<qb::Dropdown> Dropdown;
};

}  // namespace qb
