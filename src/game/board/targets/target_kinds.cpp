/*
 * Holds the kinds of main goal that Create picks by name, each with its own test for being met.
 * The collecting kinds keep a running amount, the jelly and block kinds count the boards anew on
 * each question, and the stars kind compares the score with the level's. InitTarget comes before
 * the other calls, and the sub-targets must be in place by then: the collecting kinds add up their
 * counts, and the jelly and block kinds write to the first one.
 */
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/board/targets/flights.h"
#include "game/pieces/item.h"

namespace qb {
namespace {

const FieldBoard& CurrentBoard() {
    return *LevelManager::THIS->field();
}

template <class Count>
int SumOverBoards(Count count) {
    int sum = 0;
    // Unlike the counters' own board list, this one is not filtered, so each entry must be a live
    // board.
    for (const Ref<FieldBoard>& board : LevelManager::THIS->fieldBoards)
        sum += static_cast<int>(count(*board));
    return sum;
}

template <class Test>
int CountRecords(const LevelData& level, Test test) {
    int sum = 0;
    // Counts in the level's records, so it needs no boards and gives the state at the start, not
    // the current one.
    for (const FieldData& field : level.fields)
        sum += static_cast<int>(std::ranges::count_if(field.levelSquares, test));
    return sum;
}

class CollectItems : public Target {
public:
    void InitTarget(const LevelData&) override {
        // Adds to amount instead of setting it: counts of 3 and 4 give 7, and a second call would
        // make it 14.
        for (const SubTargetContainer& subTarget : subTargetContainers) amount += subTarget.count;
    }
    int GetDestinationCount() const override { return destAmount; }
    int CountTarget() const override { return amount; }
    // A name that no sub-target carries gets the total still to collect.
    int GetCount(std::string_view spriteName) const override { return CountOf(spriteName).value_or(amount); }

protected:
    std::optional<int> CountOf(std::string_view spriteName) const {
        for (const SubTargetContainer& subTarget : subTargetContainers) {
            // If two sub-targets share a sprite name, the first answers.
            if (subTarget.extraObject.Name() == spriteName) return subTarget.count;
        }
        return std::nullopt;
    }
};

class Ingredients final : public CollectItems {
public:
    void InitTarget(const LevelData& level) override {
        // The base sums the amount first, because destAmount takes its starting value from it.
        CollectItems::InitTarget(level);
        destAmount = amount;
        // One tally for each of the level's fields. It is indexed by the current sublevel with
        // at(), which throws when the index is out of range.
        fulledCountPerLevel.assign(level.fields.size(), 0);
    }
    // Here an unknown name gives 0, not the total as in the base.
    int GetCount(std::string_view spriteName) const override { return CountOf(spriteName).value_or(0); }
    bool IsTargetReachedSublevel() const override {
        return fulledCountPerLevel.at(LevelInPlay().currentSublevelIndex) >= GetDestinationCountSublevel();
    }

    void CheckTargetItemsAfterDestroy() override {
        for (SubTargetContainer& subTarget : subTargetContainers) {
            for (const Ref<Square>& exit : CurrentBoard().GetBottomRow()) {
                const Ref<Item> item = exit->item;
                if (!item || !item->GetSprite() || !subTarget.extraObject) continue;
                if (item->GetSprite().Name() == subTarget.extraObject.Name()) Collect(*item, subTarget);
            }
        }
    }

private:
    void Collect(Item& ingredient, SubTargetContainer& subTarget) {
        // preCount is what may still be sent off. With 1 left and two matching pieces on the
        // exits, the first flies and the second is just destroyed.
        if (subTarget.preCount > 0) {
            ++fulledCountPerLevel.at(LevelInPlay().currentSublevelIndex);
            // The amount falls when the piece leaves, the sub-target's count when its copy lands,
            // so the goal can be reached with copies still in the air.
            --amount;
            --subTarget.preCount;
            SceneObject& object = ingredient.Object();
            // The goal may be gone by the time the copy lands, so the callback holds a reference
            // it can test. It refers to the element itself, so the sub-target list must not be
            // reallocated during a flight.
            FlyToPanel(object, subTarget.extraObject.Name(), object.LocalScale(), [goal = Ref(&subTarget)] {
                if (goal) goal->changeCount(-1);
            });
        }
        ingredient.DestroyBehaviour();
    }

    std::vector<int> fulledCountPerLevel;
};

// Met when the jelly squares are at least as many as the available squares, over all boards or on
// the current one.
class JellyBlock final : public Target {
public:
    void InitTarget(const LevelData& level) override {
        description = "Spread the jelly everywhere";
        subTargetContainers.front().count = CountRecords(
            level, [](const SquareBlocks& cell) { return cell.block == SquareTypes::JellyBlock; });
    }
    int GetDestinationCount() const override { return SumOverBoards(CountCells); }
    int GetDestinationCountSublevel() const override { return CountCells(CurrentBoard()); }
    int CountTarget() const override { return SumOverBoards(CountJelly); }
    int CountTargetSublevel() const override { return CountJelly(CurrentBoard()); }
    // What is left, whatever sprite is asked for: 40 cells with 12 of jelly gives 28.
    int GetCount(std::string_view) const override { return GetDestinationCount() - CountTarget(); }
    // amount stays 0 for this kind, so the base test would pass at once.
    bool IsTotalTargetReached() const override { return CountTarget() >= GetDestinationCount(); }
    bool IsTargetReachedSublevel() const override {
        return CountTargetSublevel() >= GetDestinationCountSublevel();
    }

private:
    static int CountCells(const FieldBoard& board) {
        return static_cast<int>(std::ranges::count_if(board.GetSquares(), &Square::IsAvailable));
    }
    static int CountJelly(const FieldBoard& board) {
        return board.CountSquaresByType(SquareTypes::JellyBlock);
    }
};

// Met when no block of its kind is left.
template <SquareTypes kind>
class RemoveBlocks final : public Target {
public:
    void InitTarget(const LevelData& level) override {
        subTargetContainers.front().count = CountRecords(level, [](const SquareBlocks& cell) {
            // A solid block may also be recorded as the obstacle on another block. A cell with
            // both counts once, and for sugar only the block is looked at.
            return cell.block == kind || (kind == SquareTypes::SolidBlock && cell.obstacle == kind);
        });
    }
    int GetDestinationCount() const override {
        // The total counts the boards' target objects, while the sublevel count takes squares of
        // this kind, so the two need not agree on a single board.
        return SumOverBoards([](const FieldBoard& board) { return board.GetTargetObjects().size(); });
    }
    int GetDestinationCountSublevel() const override { return CurrentBoard().CountSquaresByType(kind); }
    int CountTarget() const override { return GetDestinationCount(); }
    int CountTargetSublevel() const override { return GetDestinationCountSublevel(); }
    bool IsTotalTargetReached() const override { return CountTarget() < 1; }
    bool IsTargetReachedSublevel() const override { return CountTargetSublevel() < 1; }
};
using SolidBlock = RemoveBlocks<SquareTypes::SolidBlock>;
using SugarSquare = RemoveBlocks<SquareTypes::SugarSquare>;

class Stars final : public Target {
public:
    // Nothing is stored: the numbers come from the level in play on each call.
    void InitTarget(const LevelData&) override {}
    int GetDestinationCount() const override { return LevelInPlay().star1; }
    int CountTarget() const override { return GetDestinationCount(); }
    // Replaces the base test, which would pass at once with amount at 0.
    bool IsTotalTargetReached() const override { return LevelManager::Score >= LevelInPlay().star3; }
};

}  // namespace

// Names must match exactly, case included. The goal comes back without sub-targets, so the caller
// has to add them before InitTarget.
std::unique_ptr<Target> Target::Create(std::string_view kind) {
    if (kind == "CollectItems") return std::make_unique<CollectItems>();
    if (kind == "Ingredients") return std::make_unique<Ingredients>();
    if (kind == "JellyBlock") return std::make_unique<JellyBlock>();
    if (kind == "SolidBlock") return std::make_unique<SolidBlock>();
    if (kind == "Stars") return std::make_unique<Stars>();
    if (kind == "SugarSquare") return std::make_unique<SugarSquare>();
    return nullptr;
}

}  // namespace qb
