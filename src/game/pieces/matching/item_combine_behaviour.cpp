#include "game/pieces/matching/item_combine_behaviour.h"

#include "engine/resources/fields.h"

namespace qb {

void Read(const Value& value, ItemTemplates& out) {
    const auto rows = value.As<std::vector<std::string>>();
    if (rows.size() > ItemTemplates::kMaxSide) value.Fail("a pattern has at most 5 rows");
    out.items.clear();
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string& marks = rows[row];
        if (marks.size() > ItemTemplates::kMaxSide || marks.find_first_not_of("x.") != std::string::npos) {
            value.Fail("a pattern's row is at most 5 marks, each \"x\" or \".\"");
        }
        for (size_t col = 0; col < marks.size(); ++col) {
            if (marks[col] == 'x') out.items.emplace_back(col, row);
        }
    }
}

void ItemCombineBehaviour::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("priority", priority);
    fields("matrix", matrix);
}

}  // namespace qb
