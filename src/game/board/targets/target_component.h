#pragma once

#include "engine/scene/component.h"

namespace qb {

class ISquareItemCommon;
class Item;
class LevelData;
class Square;

// Marks a piece or block as an object of one of the level's goals.
class TargetComponent : public Component {
public:
    static void Mark(SceneObject& object, const LevelData& level);
    // For a pooled piece, which may still carry the mark of an earlier level.
    static void DropStale(SceneObject& object, const LevelData& level);

    // What GetComponent gives on the mark's object for a piece, a block and either. Goals ask on every
    // count; a search walks the object's components, and pieces and blocks never join or leave an object.
    struct Holders {
        Ref<Item> piece;
        Ref<Square> block;
        Ref<ISquareItemCommon> common;
        bool hadPiece = false, hadBlock = false, hadCommon = false;
    };
    const Holders& GetHolders() const;

private:
    Ref<const LevelData> level;
    // A copy sits on another object, and looks its holders up anew.
    struct Known {
        Holders holders;
        bool known = false;

        Known() = default;
        Known(const Known&) {}
        Known& operator=(const Known&) {
            known = false;
            return *this;
        }
    };
    mutable Known found;
};

}  // namespace qb
