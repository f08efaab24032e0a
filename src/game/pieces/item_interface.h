#pragma once

#include "engine/base/ref.h"

namespace qb {

class Item;

// What every kind of piece answers to.
class IItemInterface {
public:
    // The kind's own way of going. `item1` is the piece, `item2` its partner in a swap or empty.
    virtual void Destroy(Ref<Item> item1, Ref<Item> item2) = 0;
    virtual bool IsCombinable() const = 0;
    virtual bool IsExplodable() const = 0;
    virtual void SetExplodable(bool setExplodable) = 0;
    virtual bool IsStaticOnStart() const = 0;
    // Numbers the piece's renderers upwards from `order`, keeping their order among themselves.
    virtual void SetOrder(int order) = 0;

protected:
    ~IItemInterface() = default;
};

}  // namespace qb
