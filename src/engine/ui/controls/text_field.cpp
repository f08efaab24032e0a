/*
 * Edits UTF-8 text at a cursor counted in bytes, which steps over whole characters. Each frame
 * follows the selection first, then takes typed text, then keys, then updates the picture.
 * Submitting comes last, so its handlers see what was typed in the same frame. Text set by code
 * passes through the same `Insert` as typing, so the limit and the filter hold for both.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/text/utf8.h"
#include "engine/resources/fields.h"
#include "engine/routines/time.h"
#include "engine/services/display.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"

namespace qb {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDeleteCode = 0x7F, kBrokenCode = 0xFFFD;

// Bytes of the form 10xxxxxx continue a character: in "é", C3 A9, only C3 counts.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Goes back one byte, then on to the character's first: in "aé" from 3 over 2 to 1. At 0 it stays.
size_t StepBack(std::string_view text, size_t place) {
    while (place > 0 && !StartsCharacter(text[--place])) continue;
    return place;
}

size_t StepOn(std::string_view text, size_t place) {
    std::string_view rest = text.substr(place);
    if (!rest.empty()) TakeCodePoint(rest);
    return text.size() - rest.size();
}

}  // namespace

void TextField::Describe(Fields& fields) {
    fields("text", text);
    fields("characterLimit", characterLimit);
    fields("label", label);
    fields("caret", caret);
    fields("placeholder", placeholder);
    fields("onSubmit", onSubmit);
    Selectable::Describe(fields);
}

void TextField::SetText(std::string_view newText) {
    // Copied first, because `newText` may be a view of `text`, which is cleared next.
    const std::string typed(newText);
    text.clear();
    cursor = 0;
    Insert(typed);
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    SetEditing(false);
}

void TextField::OnUpdate() {
    SetEditing(Ui::Selected().Get() == this && CanInteract());
    if (!editing) return;
    // Asked for each frame, because a field that has just lost the selection switches it off.
    Input::SetTextInput(true);
    const size_t cursorBefore = cursor;
    Insert(Input::TypedText());
    HandleKeys();
    // Typing or moving restarts the blink, so the caret is visible while it travels.
    if (cursor != cursorBefore) lastEdit = Time::UnscaledNow();
    Show();
    if (Input::GetKeyDown(Key::Return)) onSubmit.Raise();
}

void TextField::OnClick() {
    cursor = text.size();
}

void TextField::SetEditing(bool value) {
    // Acts only on a change, so a field that stays unselected does not switch off the text input
    // of another.
    if (std::exchange(editing, value) == value) return;
    Input::SetTextInput(editing);
    cursor = text.size();
    lastEdit = Time::UnscaledNow();
    Show();
}

void TextField::Insert(std::string_view typed) {
    // Counts characters, not bytes: with a limit of 5, "aé" leaves room for 3.
    auto room = characterLimit - std::ranges::count_if(text, StartsCharacter);
    while (room > 0 && !typed.empty()) {
        const std::string_view before = typed;
        const char32_t code = TakeCodePoint(typed);
        // Skipped codes, line breaks among them, use up no room.
        if (code < ' ' || code == kDeleteCode || code == kBrokenCode) continue;
        const size_t length = before.size() - typed.size();
        text.insert(cursor, before.substr(0, length));
        cursor += length;
        --room;
    }
}

void TextField::HandleKeys() {
    if (Input::GetKeyRepeat(Key::Backspace)) {
        const size_t end = std::exchange(cursor, StepBack(text, cursor));
        text.erase(cursor, end - cursor);
    }
    // At the end of the text `StepOn` stays put, so nothing is erased.
    if (Input::GetKeyRepeat(Key::Delete)) text.erase(cursor, StepOn(text, cursor) - cursor);
    if (Input::GetKeyRepeat(Key::Left)) cursor = StepBack(text, cursor);
    if (Input::GetKeyRepeat(Key::Right)) cursor = StepOn(text, cursor);
    if (Input::GetKeyDown(Key::Home)) cursor = 0;
    if (Input::GetKeyDown(Key::End)) cursor = text.size();
}

void TextField::Show() {
    if (label) label->text = text;
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!caret) return;
    // Shown for the first half of each second since the last edit.
    caret->SetActive(editing && std::fmod(Time::UnscaledNow() - lastEdit, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!editing) return;
    // The width before the cursor is in units of the font size, so it is scaled by the size the
    // label really shows.
    const float ems = Screen::Font().Width(std::string_view(text).substr(0, cursor));
    const Rect& box = label->GetComponent<RectTransform>()->LocalRect();
    caret->SetLocalPosition({box.min.x + ems * label->ShownFontSize(), box.Center().y});
}

}  // namespace qb
