#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/board/targets/target_component.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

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
        if (onlySimple && (item.currentType != ItemsTypes::NONE || item.NextType() != ItemsTypes::NONE))
            return false;
        return !(nonDestroying && item.destroying) && !Contains(exceptItems, item);
    });
}

FieldBoard::Items FieldBoard::GetRandomItems(int count) const {
    Items items = GetItems(true);
    RulesRandom().Shuffle(items);
    items.resize(std::clamp(count, 0, static_cast<int>(items.size())));
    return items;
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
        return !square.CanGoOut() || square.GetAllNeghborsCross().empty();
    });
}

FieldBoard::Items FieldBoard::GetJustCreatedItems() const {
    return ItemsWhere(squaresArray, [](const Item& item, const Square&) {
        return item.JustCreatedItem() && item.needFall && !item.falling && !item.IsStaticOnStart();
    });
}

FieldBoard::Items FieldBoard::GetItemsFromBottomOrder() const {
    Items items;
    for (const Squares& sequence : GetSquareSequence()) {
        for (const Ref<Square>& square : sequence) {
            if (!square->item) continue;
            square->item->orderInSequence = square->orderInSequence;
            items.push_back(square->item);
        }
    }
    std::ranges::copy(GetItems(false, items), std::back_inserter(items));
    return items;
}

std::vector<FieldBoard::Items> FieldBoard::GetMatches(FindSeparating separating, int matches) const {
    std::vector<Items> groups;
    Items counted;
    for (int col = 0; col < fieldData.maxCols; ++col) {
        for (int row = 0; row < fieldData.maxRows; ++row) {
            const Ref<Square> square = GetSquare(col, row);
            if (!square->item || Contains(counted, *square->item)) continue;
            const Items group = square->FindMatchesAround(separating, matches);
            counted.insert(counted.end(), group.begin(), group.end());
            if (!group.empty()) groups.push_back(group);
        }
    }
    return groups;
}

std::vector<Ref<TargetComponent>> FieldBoard::GetTargetObjects() const {
    std::vector<Ref<TargetComponent>> marks;
    const auto add = [&marks](const Component& owner) {
        if (const auto mark = owner.GetComponent<TargetComponent>()) marks.push_back(mark);
    };
    for (const Ref<Square>& square : squaresArray) {
        for (const Ref<Square>& layer : square->subSquares) {
            if (layer->mainSquare == square) add(*layer);
        }
        if (square->item) add(*square->item);
    }
    return marks;
}

void FieldBoard::DestroyItemsAround(Ref<Square> square, Ref<Item> explodedItem) {
    for (const Ref<Item>& item : LevelManager::THIS->GetItemsAround9(square)) {
        if (item && (item->Combinable || item->Explodable())) {
            item->DestroyItem({.showScore = true, .explodedItem = explodedItem});
        }
    }
    for (const Ref<Square>& around : LevelManager::THIS->GetSquaresAroundSquare(square))
        around->DestroyBlock();
}

}  // namespace qb
