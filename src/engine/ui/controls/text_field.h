#pragma once

#include "engine/ui/controls/selectable.h"

namespace qb {

class Label;

// One line of text, typed or pasted while the field is the selected control.
class TextField final : public Selectable {
public:
    void Describe(Fields& fields) override;

    // Raised by the return key.
    Event<> onSubmit;

    const std::string& Text() const { return text; }
    // Drops control characters and whatever is beyond the limit, as typing does.
    void SetText(std::string_view newText);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnClick() override;

    void SetEditing(bool value);
    void Insert(std::string_view typed);
    void HandleKeys();
    void Show();

    std::string text;
    int characterLimit = 32;
    // Left-aligned, and the parent of `caret`.
    Ref<Label> label;
    Ref<SceneObject> caret, placeholder;

    bool editing = false;
    size_t cursor = 0;  // bytes into `text`
    double lastEdit = 0;
};

}  // namespace qb
