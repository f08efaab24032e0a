#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/resources/template.h"

namespace qb {

class Item;
class LevelData;
class Square;
struct TargetContainer;

// One colour or object of a level's goal.
struct SubTargetContainer : Tracked {
    // One for each of the definition's templates, layers or colours.
    static std::vector<SubTargetContainer> Of(const TargetContainer& definition, int level);

    void Describe(Fields& fields);
    void changeCount(int i);
    int GetCount() const { return count; }

    Template targetTemplate;
    Sprite extraObject;
    int count = 0;
    int preCount = 0;  // less those on their way to the panel
};

// The level's main goal. Pieces and cells report to it; the level's counters decide win and loss.
class Target {
public:
    // Null when no kind of goal has that name.
    static std::unique_ptr<Target> Create(std::string_view kind);
    virtual ~Target() = default;

    // These pass destroyed pieces and hit cells on to every counter.
    static void CheckItems(const std::vector<Ref<Item>>& items);
    static void CheckSquares(const std::vector<Ref<Square>>& squares);
    static void CheckSquare(const std::vector<Ref<Square>>& squares) { CheckSquares(squares); }

    virtual void InitTarget(const LevelData& levelData) = 0;
    virtual int GetDestinationCount() const = 0;
    virtual int GetDestinationCountSublevel() const { return GetDestinationCount(); }
    virtual int CountTarget() const = 0;
    virtual int CountTargetSublevel() const { return CountTarget(); }
    virtual int GetCount(std::string_view /*spriteName*/) const { return CountTarget(); }
    virtual bool IsTotalTargetReached() const { return amount < 1; }
    virtual bool IsTargetReachedSublevel() const { return IsTotalTargetReached(); }
    virtual void CheckTargetItemsAfterDestroy() {}
    virtual bool IsIngredientRequire() const { return false; }

    int amount = 0;      // still to collect
    int destAmount = 0;  // to collect in all
    std::vector<SubTargetContainer> subTargetContainers;
    std::string description;
};

}  // namespace qb
