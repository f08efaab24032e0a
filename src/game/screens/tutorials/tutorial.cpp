#include "game/screens/tutorials/tutorial.h"

#include "engine/resources/fields.h"

namespace qb {

void Tutorial::Describe(Fields& fields) {
    fields("tutorials", tutorials);
    fields.Operation("Next", this, &Tutorial::Next);
    fields.Operation("Back", this, &Tutorial::Back);
}

void Tutorial::SetTutorial(int page) {
    const int count = static_cast<int>(tutorials.size());
    i = std::max(std::min(page, count - 1), 0);
    for (int index = 0; index < count; ++index) tutorials[index]->SetActive(index == i);
}

}  // namespace qb
