#pragma once

#include "game/pieces/matching/combine.h"
#include "game/pieces/matching/item_combine_behaviour.h"

namespace qb {

class FieldBoard;

// Finds the bonus patterns, which are drawn on the templates under "Items", in groups of pieces. A group is
// compared through a window of 6 x 6 cells from its top left piece.
class BonusItemCombiner {
public:
    using Cells = std::vector<ItemTemplate>;

    static constexpr int maxCols = 6, maxRows = 6;

    // One turned, reduced pattern and its base node.
    struct Matrix {
        Cells matrix;
        Vec2 nodeItem{0};

        Matrix DeepCopy() const { return *this; }
    };
    // One grid of a template, in its turns.
    struct TypeMatrix {
        ItemsTypes itemType = ItemsTypes::NONE;
        std::vector<Matrix> matrices;
    };

    BonusItemCombiner();

    void FillPatterns();
    static std::vector<Matrix> RotatePatternMatrices(const Cells& matrix, ItemsTypes type);
    static Matrix RotateMatrix(const Cells& cells, Vec2 pivot, float angle);
    // The cells of the bounding box of the marked ones, moved to start at (0, 0).
    static Matrix SimplifyArray(const Cells& array);
    static Vec2i GetMinPosition(const Cells& cells);
    static Vec2i GetMaxPosition(const Cells& cells);
    // The marked cell where the longest unbroken row and column meet.
    static Vec2 GetBaseNode(const Cells& cells);
    static Cells ConvertCombine(const Combine& combine);
    static ItemTemplate GetNewItemTemplate(int col, int row, bool empty);
    static int GetPositionArray(int col, int row) { return maxCols * row + col; }

    // The kind that the first matching pattern makes, and the window cells under it; NONE when none
    // matches, or when a preferred kind is given and the first match makes another.
    ItemsTypes GetBonusCombine(const Cells& itemsFromField, Cells& foundItems, ItemsTypes prioritiseItem);
    // The window's longest runs, which every line pattern compared with one window asks for, and where its
    // cells lie, which every shape asks for at each place it is tried.
    struct Runs {
        bool made = false;
        Cells x, y;
        // Window cell indices by whole-number place from `min`, -1 for none; used only when every cell of
        // the window lies on a whole-number place of its own.
        bool placesMade = false, placesExact = false;
        Vec2i min{0}, size{0};
        std::vector<int> places;
    };
    static bool IsCombineFound(const Cells& compare, const Cells& pattern, const TypeMatrix& typeMatrix,
                               std::vector<ItemsTypes>& types, Cells& foundItems);
    static bool IsCombineFound(const Cells& compare, const Cells& pattern, const TypeMatrix& typeMatrix,
                               std::vector<ItemsTypes>& types, Cells& foundItems, Runs& runs);
    static bool CompareMatrix(const Cells& compare, const Cells& pattern, Cells& foundItems);
    static bool CompareMatrix(const Cells& compare, const Cells& pattern, Cells& foundItems, Runs& runs);
    // The longest run of marked cells along x, or along y; the first of equal ones.
    static Cells GetLinearMatrix(const Cells& array, bool axisX);
    static ItemsTypes GetCombineType(ItemsTypes prioritiseItem, const std::vector<ItemsTypes>& types);

    // The first tile of the board where the pieces of one colour hold a pattern of that kind (any kind for
    // NONE): a list of that group alone, or an empty one.
    std::vector<Combine> FindBonusCombine(const FieldBoard& field, ItemsTypes itemsTypes) const;
    // The board cut into tiles one column and row larger than the pattern, each grouped by colour.
    static std::vector<Combine> SplitFieldSegments(const FieldBoard& field, Vec2i rightBottomPosPattern);

    const std::vector<TypeMatrix>& Patterns() const { return bonusCombinesPatterns; }

private:
    std::vector<TypeMatrix> bonusCombinesPatterns;  // in the order of trial
    // The templates accepted at the last load.
    int bonusCombineListCount = 0;
};

}  // namespace qb
