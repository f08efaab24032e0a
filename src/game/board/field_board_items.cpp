/*
 * Finds pieces and goal marks by various tests, groups matches and blows up the surroundings of a
 * cell. The plain filters share ItemsWhere, which walks the grid row by row and skips cells
 * without a piece. GetJustCreatedItems and GetTargetObjects search the scene instead.
 * GetItemsFromBottomOrder and GetMatches also leave state behind, in the pieces' `orderInSequence`
 * and in `countedSquares`.
 */
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/board/field_board.h"
#include "game/board/targets/target_component.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

// The test receives the piece and its cell, so a filter can ask about either.
template <class Test>
FieldBoard::Items ItemsWhere(const FieldBoard::Squares& squares, Test test) {
    FieldBoard::Items found;
    found.reserve(squares.size());
    for (const Ref<Square>& square : squares) {
        if (square->item && test(*square->item, *square)) found.push_back(square->item);
    }
    return found;
}

bool Contains(const FieldBoard::Items& items, const Item& item) {
    return std::ranges::find(items, Ref<const Item>(&item)) != items.end();
}

}  // namespace

FieldBoard::Items FieldBoard::GetItems(bool onlySimple, const Items& exceptItems, bool nonDestroying) const {
    return ItemsWhere(squaresArray, [&](const Item& item, const Square&) {
        // Checks the next type too: a piece about to become a bonus still has the current type
        // NONE but no longer counts as simple.
        if (onlySimple && (item.currentType != ItemsTypes::NONE || item.NextType() != ItemsTypes::NONE))
            return false;
        return !(nonDestroying && item.destroying) && !Contains(exceptItems, item);
    });
}

FieldBoard::Items FieldBoard::GetRandomItems(int count) const {
    const Items candidates = GetItems(true, {}, true);
    // The cap lets the loop below end. It draws from the full list and drops repeats, so asking
    // for 5 out of 3 candidates would never finish; here it gives 3. A negative count gives none.
    const size_t limit = count < 0 ? 0 : std::min(static_cast<size_t>(count), candidates.size());
    Items drawn;
    while (drawn.size() < limit) {
        const Ref<Item>& candidate = RulesRandom().Pick(candidates);
        if (!Contains(drawn, *candidate)) drawn.push_back(candidate);
    }
    return drawn;
}

FieldBoard::Items FieldBoard::GetAllExtaItems() const {
    return ItemsWhere(squaresArray, [](const Item& item, const Square&) {
        return item.currentType != ItemsTypes::NONE && item.Combinable;
    });
}

FieldBoard::Items FieldBoard::GetItemsByColor(int color) const {
    return ItemsWhere(squaresArray, [color](const Item& item, const Square&) {
        return !item.destroying && item.color() == color;
    });
}

FieldBoard::Items FieldBoard::GetLonelyItemsOrCage() const {
    return ItemsWhere(squaresArray, [](const Item&, const Square& square) {
        // Either the piece cannot leave its cell, or the cell has no neighbours to swap with.
        return !square.CanGoOut() || square.GetAllNeghborsCross().empty();
    });
}

FieldBoard::Items FieldBoard::GetJustCreatedItems() const {
    Items found = Scene::FindAll<Item>();
    // Keeps a piece only if it is just created, still needs to fall, has not begun to, and is not
    // static on start.
    std::erase_if(found, [](const Ref<Item>& item) {
        return !item->JustCreatedItem() || !item->needFall || item->falling || item->IsStaticOnStart();
    });
    return found;
}

FieldBoard::Items FieldBoard::GetItemsFromBottomOrder() const {
    Items items;
    for (const Squares& sequence : GetSquareSequence()) {
        // Sequences begin with their last cell, so order 0 is the bottom. Empty cells are counted
        // as well: pieces in the first and third cells get 0 and 2.
        for (int order = 0; const Ref<Square>& square : sequence) {
            if (square->item) {
                square->item->orderInSequence = order;
                items.push_back(square->item);
            }
            ++order;
        }
    }
    // Pieces outside every sequence go last, and their `orderInSequence` is not updated. Those
    // being destroyed are left out here, though the loop above includes them.
    std::ranges::copy(GetItems(false, items), std::back_inserter(items));
    return items;
}

std::vector<FieldBoard::Items> FieldBoard::GetMatches(FindSeparating separating, int matches) const {
    std::vector<Items> groups;
    // Left over from an earlier search, these entries would make the loop skip pieces that now
    // match.
    countedSquares.clear();
    for (int col = 0; col < fieldData.maxCols; ++col) {
        for (int row = 0; row < fieldData.maxRows; ++row) {
            const Ref<Square> square = GetSquare(col, row);
            // A piece that is already counted starts no second group, so a match is not listed
            // once for each of its pieces.
            if (!square || (square->item && Contains(countedSquares, *square->item))) continue;
            Items group = square->FindMatchesAround(separating, matches);
            if (std::ssize(group) >= matches) groups.push_back(std::move(group));
        }
    }
    return groups;
}

// Goal pieces that are falling or flying count too, wherever they are.
std::vector<Ref<TargetComponent>> FieldBoard::GetTargetObjects() const {
    std::vector<Ref<TargetComponent>> marks = Scene::FindAll<TargetComponent>();
    std::erase_if(marks, [this](const Ref<TargetComponent>& mark) { return BoardOf(*mark) != this; });
    return marks;
}

const FieldBoard* FieldBoard::BoardOf(const TargetComponent& mark) {
    const TargetComponent::Holders& holders = mark.GetHolders();
    if (const Item* piece = holders.piece.Get()) return piece->GetField().Get();
    const Square* block = holders.block.Get();
    // A mark with neither holder gives null, so GetTargetObjects drops it.
    return block ? block->GetField().Get() : nullptr;
}

void FieldBoard::DestroyItemsAround(Ref<Square> square, Ref<Item> explodedItem) {
    for (const Ref<Item>& item : LevelManager::THIS->GetItemsAround9(square)) {
        // Entries can be empty. A piece that is neither combinable nor explodable survives the
        // blast.
        if (item && (item->Combinable || item->Explodable())) {
            item->DestroyItem({.showScore = true, .explodedItem = explodedItem});
        }
    }
    // Blocks are hit whether or not their cell held a piece, and only after the pieces have been
    // dealt with.
    for (const Ref<Square>& around : LevelManager::THIS->GetSquaresAroundSquare(square))
        around->DestroyBlock();
}

}  // namespace qb
