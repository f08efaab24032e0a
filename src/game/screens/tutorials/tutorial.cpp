/*
 * Leafs through the help pages: Next and Back go through Leaf, enabling goes straight to
 * SetTutorial, and both ways end with one page active and the label and arrows brought up to date.
 * The page index outlives disabling, which is how the menu reopens where it was.
 */
#include "game/screens/tutorials/tutorial.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/label.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/sound/sound_base.h"

namespace qb {

void Tutorial::Describe(Fields& fields) {
    fields("tutorials", tutorials);
    fields("pageNumber", pageNumber);
    fields.Operation("Next", this, &Tutorial::Next);
    fields.Operation("Back", this, &Tutorial::Back);
}

void Tutorial::OnUpdate() {
    if (Input::GetKeyUp(Key::Escape)) MenuReference::CloseByBackKey(Object());
}

void Tutorial::Leaf(int step) {
    SoundBase::Play(&SoundBase::click);
    SetTutorial(i + step);
}

void Tutorial::SetTutorial(int page) {
    const int count = static_cast<int>(tutorials.size());
    // Leafing stops at the ends and does not wrap: with 5 pages, a step from index 4 to 5 is cut
    // back to 4.
    i = std::max(std::min(page, count - 1), 0);
    for (int index = 0; index < count; ++index) tutorials[index]->SetActive(index == i);
    pageNumber->text = fmt::format("{} / {}", i + 1, count);
    // An arrow that leads nowhere would look like it does nothing.
    if (const Ref<SceneObject> back = Object().Find("Image/Back")) back->SetActive(i > 0);
    if (const Ref<SceneObject> next = Object().Find("Image/Next")) next->SetActive(i < count - 1);
}

}  // namespace qb
