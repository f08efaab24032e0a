#pragma once

#include <compare>

namespace qb {

class Value;

// Back to front. Assets write "Background", "Default", "Item mask", "ItemMask" and "UI".
enum class SortingLayer {
    Background,
    Default,
    EnteringItem,  // "Item mask": pieces on their way onto the board
    FlyingItem,    // "ItemMask": pieces that fly over the board
    UI,
};

void Read(const Value& value, SortingLayer& out);

// Lesser keys are drawn first.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;  // minus z

    // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
    auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace qb
