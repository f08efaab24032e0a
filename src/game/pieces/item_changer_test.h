#pragma once

#include "engine/scene/component.h"

namespace qb {

class Item;

// The debug piece changer on the camera: a right click hands it the piece to look at or change.
class ItemChangerTest : public Component {
public:
    Ref<Item> item;
};

}  // namespace qb
