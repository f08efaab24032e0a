#pragma once

#include "engine/scene/component.h"

namespace qb {

class Item;
class Square;

// A package's blast of the 3 x 3 block around it.
class ItemDestroyAnimation : public Component {
public:
    // Ignored while an earlier blast of this package runs.
    void DestroyPackage(Ref<Item> item1);

    Ref<Item> item;  // the package on the same object
    bool started = false;

private:
    void OnFirstFrame() override;
    Routine OnPackageAnimationFinished(Ref<Item> item1);
    void DestroyItems(Ref<Item> item1, Ref<Square> square);
};

}  // namespace qb
