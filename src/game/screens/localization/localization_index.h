#pragma once

#include <string>

namespace qb {

class Fields;

// A numbered text as a record keeps it.
struct LocalizationIndex {
    void Describe(Fields& fields);
    // In the player's language.
    std::string Localized() const;

    // Shown when the table has no text for `index`.
    std::string text;
    int index = 0;
};

}  // namespace qb
