#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "game/pieces/matching/bonus_item_combiner.h"

namespace qb {

class Square;

// Finds matches, and the bonus that each creates. A scan keeps its state here until the next one.
class CombineManager {
public:
    using Combines = std::vector<Combine>;
    using Group = std::shared_ptr<Combine>;
    using Groups = std::vector<Group>;
    // For each piece, the group it was added to last.
    using Dic = std::unordered_map<const Item*, Group>;
    using SquareGetter = std::function<Ref<Square>(int col, int row)>;

    // The full scan. `allFoundCombines` gets the runs of three or more that the groups were made from.
    Combines GetCombines(const FieldBoard& field, Combines& allFoundCombines, ItemsTypes prioritiseItem);
    Combines GetCombines(const FieldBoard& field, ItemsTypes prioritiseItem);
    // The scan alone, its runs whole: the check cuts a run of seven or more to its six-cell pattern window.
    Combines GetRuns(const FieldBoard& field);

    void InitializeCombineSearch(const FieldBoard& field, ItemsTypes prioritiseItem);
    // The rows from the top, or the columns from the left when `vChecking`.
    void PerformSearch(const SquareGetter& getSquare, bool vChecking);
    static bool IsSquareNotNull(const Ref<Square>& square);
    void CheckMatches(const Ref<Item>& item, Group& combine, bool vChecking);
    // The group of the piece's left (upper) neighbour, when it may join its run.
    Group FindCombine(const Ref<Item>& item, bool vChecking);
    static Group FindCombineInDic(const Ref<Item>& item, const Dic& d);
    static bool CheckColor(const Ref<Item>& item, const Ref<Item>& neighbour);
    static Groups& AddItemToCombine(const Group& combine, const Ref<Item>& item, Dic& d, Groups& combines);
    static bool IsCombineMatchThree(const Combine& combine);

    // Merges runs that cross, gives each group its bonus and cuts it to its pattern or its line, then unites
    // the groups that share pieces. `d` is repointed at the merged groups.
    Combines CheckCombines(Dic& d, const Groups& foundCombines);
    Group MergeCombines(const Combine& comb1, const Combine& comb2);
    // The bonus from the patterns, and the window cells under the pattern.
    ItemsTypes SetNextItemType(Combine& combine, BonusItemCombiner::Cells& foundBonusCombine);

    // The whole-board pattern search: the first group, by kind, that holds a bonus pattern; or none.
    Combines GetCombines(const FieldBoard& field);
    Combines FindBonusCombines(const FieldBoard& field);
    // The pieces of that search. With `setNextItemType`, one of them becomes the carrier of the bonus.
    std::vector<Combine::Items> GetCombinedItems(const FieldBoard& field, bool setNextItemType = false);

private:
    void Scan(const FieldBoard& field, ItemsTypes prioritiseItem);

    Groups foundCombines;  // the runs of three, in the order they reached three
    Dic dic;
    ItemsTypes prioritiseItem = ItemsTypes::NONE;
    int maxCols = 0, maxRows = 0;
    BonusItemCombiner bonusItemCombiner;
};

}  // namespace qb
