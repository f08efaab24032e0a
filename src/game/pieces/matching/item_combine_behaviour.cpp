#include "game/pieces/matching/item_combine_behaviour.h"

#include "engine/resources/fields.h"

namespace qb {
namespace {

constexpr float kSamePlace = 1e-10f;  // squared distance

}  // namespace

bool ElementComparer(const ItemTemplate& a, const ItemTemplate& b) {
    const Vec2 apart = a.position - b.position;
    return a.item == b.item && glm::dot(apart, apart) < kSamePlace;
}

void Read(const Value& value, ItemTemplates& out) {
    constexpr auto kSide = static_cast<size_t>(ItemTemplates::kSide);
    const auto rows = value.As<std::vector<std::string>>();
    if (rows.size() > kSide) value.Fail("a pattern has at most 5 rows");
    out.items.clear();
    for (size_t row = 0; row < kSide; ++row) {
        const std::string marks = row < rows.size() ? rows[row] : "";
        if (marks.size() > kSide || marks.find_first_not_of("x.") != std::string::npos) {
            value.Fail("a pattern's row is at most 5 marks, each \"x\" or \".\"");
        }
        for (size_t col = 0; col < kSide; ++col) {
            out.items.push_back(
                {.position = Vec2(col, row), .item = col < marks.size() && marks[col] == 'x'});
        }
    }
}

void ItemCombineBehaviour::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("priority", priority);
    fields("matrix", matrix);
}

}  // namespace qb
