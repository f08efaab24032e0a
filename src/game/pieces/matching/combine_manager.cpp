/*
 * Finds groups of pieces of one colour by two separate routes. The first walks the board by rows,
 * then by columns, filing pieces under their group in dic and runs of three or more in
 * foundCombines; CheckCombines then joins crossing runs, asks the bonus patterns what they make,
 * and cuts or unites them. Groups are shared pointers, so a change made through one list shows in
 * the others until Copies hands out values. The second route, GetCombines with the board alone,
 * skips the scan and asks the patterns directly for at most one group.
 */
#include "game/pieces/matching/combine_manager.h"

#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

using Combines = CombineManager::Combines;
using Group = CombineManager::Group;
using Groups = CombineManager::Groups;

constexpr int kFirstBonusKind = static_cast<int>(ItemsTypes::MULTICOLOR);
constexpr int kLastBonusKind = static_cast<int>(ItemsTypes::TimeBomb);

bool IsIn(const Groups& groups, const Group& group) {
    return std::ranges::find(groups, group) != groups.end();
}

Combines Copies(const Groups& groups) {
    Combines copies;
    for (const Group& group : groups) copies.push_back(*group);
    return copies;
}

// The pieces of the fullest row (axis 1) or column (axis 0); of equal ones, the one met first.
Combine::Items FullestLine(const Combine::Items& items, int axis) {
    std::vector<std::pair<int, int>> counts;  // line, pieces
    for (const Ref<Item>& item : items) {
        const int line = CellOf(*item)[axis];
        auto count = std::ranges::find(counts, line, &std::pair<int, int>::first);
        if (count == counts.end()) count = counts.insert(counts.end(), {line, 0});
        ++count->second;
    }
    // max_element returns the first largest entry, and counts keeps the lines in the order met,
    // which gives the tie rule. The result is read at once, so the list must not be empty.
    const int fullest = std::ranges::max_element(counts, std::less(), &std::pair<int, int>::second)->first;
    Combine::Items line;
    for (const Ref<Item>& item : items) {
        if (CellOf(*item)[axis] == fullest) line.push_back(item);
    }
    return line;
}

// Removes repeats already in `to` as well, keeping first appearances in order: {a, b, a} with {b,
// c} gives {a, b, c}.
template <class T>
void AppendNew(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
    std::vector<T> unique;
    for (const T& each : to) {
        if (std::ranges::find(unique, each) == unique.end()) unique.push_back(each);
    }
    to = std::move(unique);
}

bool SharePiece(const Combine& first, const Combine& second) {
    return std::ranges::any_of(first.items, [&](const Ref<Item>& item) { return second.Contains(item); });
}

// Largest first; a group that shares a piece with one already taken is folded into it.
Groups Unite(Groups kept) {
    std::ranges::stable_sort(kept, std::greater(), [](const Group& group) { return group->items.size(); });
    Groups united;
    for (const Group& group : kept) {
        const auto into =
            std::ranges::find_if(united, [&](const Group& each) { return SharePiece(*each, *group); });
        if (into == united.end()) {
            united.push_back(group);
            continue;
        }
        // The group taken earlier keeps its own kind, colour and counts; its pieces and positions
        // grow. A later group joins just the first one it touches, so two taken groups that it
        // links stay apart.
        AppendNew((*into)->items, group->items);
        AppendNew((*into)->itemPositions, group->itemPositions);
    }
    return united;
}

}  // namespace

Combines CombineManager::GetCombines(const FieldBoard& field, Combines& allFoundCombines,
                                     ItemsTypes prioritiseItem) {
    Scan(field, prioritiseItem);
    Combines combines = CheckCombines(dic, foundCombines);
    // The runs as the check has left them: it cuts some to their pattern or their line.
    allFoundCombines = Copies(foundCombines);
    return combines;
}

Combines CombineManager::GetCombines(const FieldBoard& field, ItemsTypes prioritiseItem) {
    Combines dropped;
    return GetCombines(field, dropped, prioritiseItem);
}

Combines CombineManager::GetRuns(const FieldBoard& field) {
    Scan(field, ItemsTypes::NONE);
    return Copies(foundCombines);
}

void CombineManager::Scan(const FieldBoard& field, ItemsTypes prioritise) {
    InitializeCombineSearch(field, prioritise);
    const SquareGetter getSquare = [&](int col, int row) { return field.GetSquare(col, row, false); };
    PerformSearch(getSquare, false);
    // This pass files the pieces anew, so dic ends up naming their column groups, even those of a
    // single piece. Row groups survive only in foundCombines, if long enough. CheckCombines finds
    // crossings through this difference.
    PerformSearch(getSquare, true);
}

void CombineManager::InitializeCombineSearch(const FieldBoard& field, ItemsTypes prioritise) {
    prioritiseItem = prioritise;
    maxCols = field.fieldData.maxCols;
    maxRows = field.fieldData.maxRows;
    foundCombines.clear();
    dic.clear();
}

void CombineManager::PerformSearch(const SquareGetter& getSquare, bool vChecking) {
    const int outer = vChecking ? maxCols : maxRows, inner = vChecking ? maxRows : maxCols;
    for (int i = 0; i < outer; ++i) {
        Group combine = std::make_shared<Combine>();
        for (int j = 0; j < inner; ++j) {
            const Ref<Square> square = vChecking ? getSquare(i, j) : getSquare(j, i);
            if (IsSquareNotNull(square)) CheckMatches(square->item, combine, vChecking);
        }
    }
}

bool CombineManager::IsSquareNotNull(const Ref<Square>& square) {
    return square && square->item;
}

void CombineManager::CheckMatches(const Ref<Item>& item, Group& combine, bool vChecking) {
    // A skipped piece gets no entry in dic, so the piece after it starts a new group even when the
    // colours match, and the run is broken there.
    if (item->destroying || item->falling) return;
    combine = FindCombine(item, vChecking);
    AddItemToCombine(combine, item, dic, foundCombines);
}

Group CombineManager::FindCombine(const Ref<Item>& item, bool vChecking) {
    const Ref<Item> neighbour = vChecking ? item->GetTopItem() : item->GetLeftItem();
    return CheckColor(item, neighbour) ? FindCombineInDic(neighbour, dic) : std::make_shared<Combine>();
}

Group CombineManager::FindCombineInDic(const Ref<Item>& item, const Dic& d) {
    const auto entry = d.find(item.Get());
    return entry != d.end() ? entry->second : std::make_shared<Combine>();
}

bool CombineManager::CheckColor(const Ref<Item>& item, const Ref<Item>& neighbour) {
    if (!neighbour || !item->Combinable || !neighbour->Combinable || item->color() != neighbour->color())
        return false;
    return neighbour->currentType != ItemsTypes::INGREDIENT &&
           neighbour->currentType != ItemsTypes::MULTICOLOR;
}

Groups& CombineManager::AddItemToCombine(const Group& combine, const Ref<Item>& item, Dic& d,
                                         Groups& combines) {
    combine->SetAddingItem(item);
    d[item.Get()] = combine;
    // The third piece in line puts the group on the list, once; a fourth reaches it through the
    // shared pointer. Shorter groups stay in dic alone.
    if (combine->hCount > 2 || combine->vCount > 2) {
        combine->color = item->color();
        if (!IsIn(combines, combine)) combines.push_back(combine);
    }
    return combines;
}

bool CombineManager::IsCombineMatchThree(const Combine& combine) {
    return combine.hCount >= 3 || combine.vCount >= 3;
}

Combines CombineManager::CheckCombines(Dic& d, const Groups& found) {
    prioritiseItem = ItemsTypes::NONE;
    Groups kept, merged;
    if (found.size() >= 2) {
        for (const Group& g : found) {
            for (const Ref<Item>& piece : g->items) {
                const Group h = FindCombineInDic(piece, d);
                // A column run finds itself here unless a merge has redirected one of its pieces,
                // so a first pair starts from a row run. The other group must count three or more
                // in one direction, and a run is paired at most once.
                if (h == g || IsIn(merged, h) || IsIn(merged, g) || !IsCombineMatchThree(*h)) continue;
                // Marked before the kind is known, so the loop below passes over both runs either
                // way.
                merged.push_back(h);
                merged.push_back(g);
                const Group m = MergeCombines(*g, *h);
                if (m->nextType != ItemsTypes::NONE) {
                    kept.push_back(m);
                    // Pointing the pieces at m lets a further run join: when a row has merged with
                    // one column, a second column crossing that row finds m at the shared piece
                    // and merges with the whole. If that makes a kind too, both results are in
                    // kept and Unite folds one into the other.
                    for (const Ref<Item>& each : g->items) d[each.Get()] = m;
                    for (const Ref<Item>& each : h->items) d[each.Get()] = m;
                }
                break;
            }
        }
    }
    for (const Group& g : found) {
        if (IsIn(kept, g) || IsIn(merged, g) || g->items.empty()) continue;
        BonusItemCombiner::Cells cells;
        g->nextType = SetNextItemType(*g, cells);
        if (g->nextType != ItemsTypes::NONE && !cells.empty()) {
            // The run is cut in place to the pieces under the pattern, so foundCombines shows the
            // cut as well. A merged group above keeps all its pieces instead.
            g->items.clear();
            for (const ItemTemplate& cell : cells) g->items.push_back(cell.itemRef);
            kept.push_back(g);
        } else if (g->hCount > 2 || g->vCount > 2) {
            g->items = FullestLine(g->items, g->vCount > g->hCount ? 0 : 1);
            // Quirk of the check: a short line ends it, with what it has kept so far.
            if (g->items.size() <= 2) return Copies(kept);
            kept.push_back(g);
        }
    }
    return Copies(Unite(std::move(kept)));
}

Group CombineManager::MergeCombines(const Combine& comb1, const Combine& comb2) {
    const Group merged = std::make_shared<Combine>();
    // Both runs count the crossing piece, hence the minus one: a row of three (hCount 3, vCount 1)
    // and a column of three (1 and 3) give 3 and 3. That piece is also listed twice, so items has
    // six entries for five pieces.
    merged->vCount = comb1.vCount + comb2.vCount - 1;
    merged->hCount = comb1.hCount + comb2.hCount - 1;
    for (const Combine* each : {&comb1, &comb2}) {
        for (const Ref<Item>& item : each->items) {
            merged->items.push_back(item);
            merged->itemPositions.emplace_back(CellOf(*item));
        }
    }
    merged->color = comb1.color;
    BonusItemCombiner::Cells cells;
    merged->nextType = SetNextItemType(*merged, cells);
    return merged;
}

ItemsTypes CombineManager::SetNextItemType(Combine& combine, BonusItemCombiner::Cells& foundBonusCombine) {
    foundBonusCombine.clear();
    const BonusItemCombiner::Cells cells = BonusItemCombiner::ConvertCombine(combine);
    // The window starts at the least column and the least row, which need not be a piece's: a group that
    // reaches them only six or more cells away (a long L bent at its far end) leaves it empty, and no
    // pattern lies in an empty window.
    if (std::ranges::none_of(cells, &ItemTemplate::item)) return ItemsTypes::NONE;
    const auto window = BonusItemCombiner::SimplifyArray(cells);
    return bonusItemCombiner.GetBonusCombine(window.matrix, foundBonusCombine, prioritiseItem);
}

Combines CombineManager::GetCombines(const FieldBoard& field) {
    return FindBonusCombines(field);
}

Combines CombineManager::FindBonusCombines(const FieldBoard& field) {
    // Kinds are tried in the order of their enum values, both ends included, and the first one
    // found anywhere on the board ends the search. Reordering the enum therefore changes which
    // bonus wins.
    for (int kind = kFirstBonusKind; kind <= kLastBonusKind; ++kind) {
        Combines found = bonusItemCombiner.FindBonusCombine(field, static_cast<ItemsTypes>(kind));
        if (!found.empty()) return found;
    }
    return {};
}

std::vector<Combine::Items> CombineManager::GetCombinedItems(const FieldBoard& field, bool setNextItemType) {
    std::vector<Combine::Items> lists;
    for (const Combine& group : GetCombines(field)) {
        if (group.nextType != ItemsTypes::NONE) {
            // The draw is made even when the dragged piece then replaces it or setNextItemType is
            // false, so the number of picks does not depend on either.
            Ref<Item> carrier = RulesRandom().Pick(group.items);
            Ref<Item> candidate = LevelManager::THIS->lastDraggedItem;
            if (candidate) {
                // lastSwitchedItem is tried only when the dragged piece differs in colour, not
                // when it merely lies outside the group. It may be null: these groups hold no null
                // piece, so Contains fails and the random carrier stays.
                if (candidate->color() != carrier->color()) candidate = LevelManager::THIS->lastSwitchedItem;
                if (group.Contains(candidate)) carrier = candidate;
            }
            if (setNextItemType) carrier->SetNextType(group.nextType);
        }
        if (!group.items.empty()) lists.push_back(group.items);
    }
    return lists;
}

}  // namespace qb
