/*
 * Opens by copying the template row into the list once for each option, and closes by destroying
 * the copies. Whether `rows` is empty tells closed from open, so a click toggles on it. A picked
 * row goes through `SetIndex`, which keeps the caption and the event in step with the index.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/resources/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/line_layout.h"

namespace qb {

void Dropdown::Describe(Fields& fields) {
    fields("options", options);
    fields("index", index);
    fields("caption", caption);
    fields("list", list);
    fields("row", row);
    fields("overlay", overlay);
    fields("onValueChanged", onValueChanged);
    fields.Operation("Close", this, &Dropdown::Close);
    Selectable::Describe(fields);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Open rows stand for the old texts, so they go before the index is fitted to the new ones.
    Close();
    SetIndex(index);
}

void Dropdown::SetIndex(int newIndex) {
    // Without options the upper bound is 0 rather than -1, since `clamp` needs its bounds in
    // order; the caption is then empty.
    newIndex = std::clamp(newIndex, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    const bool changed = std::exchange(index, newIndex) != newIndex;
    ShowCaption();
    if (changed) onValueChanged.Raise(index);
}

void Dropdown::Close() {
    if (overlay) overlay->SetActive(false);
    for (const Ref<SceneObject>& shown : std::exchange(rows, {})) {
        if (shown) shown->Destroy();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnClick() {
    if (!rows.empty()) return Close();
    if (options.empty()) return;
    for (int option = 0; option < static_cast<int>(options.size()); ++option) AddRow(option);
    overlay->SetActive(true);
    PlaceList();
}

void Dropdown::ShowCaption() {
    if (caption) caption->text = static_cast<size_t>(index) < options.size() ? options[index] : "";
}

void Dropdown::AddRow(int option) {
    SceneObject& added = *rows.emplace_back(InstantiateCopy(row->Object(), &list->Object()));
    added.name = "Option" + std::to_string(option);
    added.SetActive(true);
    added.Get("Mark").SetActive(option == index);
    added.GetComponentInChildren<Label>()->text = options[option];
    added.GetComponent<Button>()->onClick.Subscribe(this, [this, option] {
        // Closing first means that handlers of `onValueChanged` find the list closed.
        Close();
        SetIndex(option);
    });
}

// Below the control, or above it when the screen ends too soon.
void Dropdown::PlaceList() {
    const VerticalLayout& layout = *list->GetComponent<VerticalLayout>();
    // There is one gap fewer than rows: three rows of 40 with a spacing of 4 take 3 * 44 - 4 =
    // 128.
    const float rowsHeight =
        static_cast<float>(rows.size()) * (row->Size().y + layout.spacing) - layout.spacing;
    const Vec2 height{0, rowsHeight + layout.padding.top + layout.padding.bottom};
    const Rect own = GetComponent<RectTransform>()->LocalRect();

    list->PlaceIn({own.min - height, {own.max.x, own.min.y}});
    // Tested after placing, because only then does the list have a screen rectangle to compare.
    if (list->ScreenRect().min.y < Screen::SafeArea().min.y) {
        list->PlaceIn({{own.min.x, own.max.y}, own.max + height});
    }
}

}  // namespace qb
