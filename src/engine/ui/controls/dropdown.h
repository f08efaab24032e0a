#pragma once

#include "engine/ui/controls/selectable.h"

namespace qb {

class Label;
class RectTransform;

// Shows one of several texts, and all of them in a list when clicked.
class Dropdown final : public Selectable {
public:
    void Describe(Fields& fields) override;

    // Raised with the new index by every change, also one made through SetIndex.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Index() const { return index; }
    // Held within the options.
    void SetIndex(int newIndex);
    void Close();

private:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;
    void OnClick() override;
    void ShowCaption();
    void AddRow(int option);
    void PlaceList();

    std::vector<std::string> options;
    int index = 0;
    Ref<Label> caption;
    // Has a VerticalLayout, and gets a copy of `row` for each option, named "Option0" and so on.
    Ref<RectTransform> list;
    // Inactive, with a Button, a Label somewhere below, and a child "Mark" for the current option.
    Ref<RectTransform> row;
    // Inactive until opened. It lies exactly over the control and holds the list.
    Ref<SceneObject> overlay;

    std::vector<Ref<SceneObject>> rows;
};

}  // namespace qb
