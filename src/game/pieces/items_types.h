#pragma once

namespace qb {

// The kinds of piece. A kind's name is also the key of its pool.
enum class ItemsTypes {
    NONE,  // a plain coloured piece
    MULTICOLOR,
    MARMALADE,
    PACKAGE,
    VERTICAL_STRIPED,    // clears its column
    HORIZONTAL_STRIPED,  // clears its row
    INGREDIENT,
    SPIRAL,
    TimeBomb,
};

constexpr bool IsStriped(ItemsTypes kind) {
    return kind == ItemsTypes::VERTICAL_STRIPED || kind == ItemsTypes::HORIZONTAL_STRIPED;
}

// The kinds that matches create.
constexpr bool IsBonus(ItemsTypes kind) {
    return kind >= ItemsTypes::MULTICOLOR && kind <= ItemsTypes::HORIZONTAL_STRIPED;
}

// One of the two striped kinds, drawn from the rules' generator.
ItemsTypes RandomStriped();

}  // namespace qb
