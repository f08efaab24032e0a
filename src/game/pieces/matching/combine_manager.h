#pragma once

#include "game/pieces/matching/bonus_item_combiner.h"

namespace qb {

// Finds matches, and the bonus that each creates.
class CombineManager {
public:
    using Combines = std::vector<Combine>;

    // Every run of three or more pieces at rest: the rows from the top, then the columns from the left.
    static Combines FindRuns(const FieldBoard& field);
    // The board's matches. `allFoundCombines` gets the runs that they were made from.
    Combines GetCombines(const FieldBoard& field, Combines& allFoundCombines) const;
    Combines GetCombines(const FieldBoard& field) const;
    // Merges groups that cross, cuts each down to its bonus pattern or its line, and drops those with
    // neither.
    Combines CheckCombines(Combines foundCombines) const;

    // The first bonus pattern anywhere on the board: one group, or none.
    Combines FindBonusCombines(const FieldBoard& field) const;
    // The pieces of that search. With `setNextItemType`, one of them becomes the carrier of the bonus.
    std::vector<Combine::Items> GetCombinedItems(const FieldBoard& field, bool setNextItemType = false) const;

private:
    Combines MergeCrossing(Combines& groups) const;
    bool CutToMatch(Combine& combine) const;

    BonusItemCombiner bonusItemCombiner;
};

}  // namespace qb
