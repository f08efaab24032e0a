#pragma once

#include "engine/resources/fields.h"
#include "game/pieces/item.h"

namespace qb {

// Tells a piece that its destroy animation has ended.
class ItemAnimEvents : public Component {
public:
    void Describe(Fields& fields) override {
        fields("item", item);
        fields.Operation("SetAnimationDestroyingFinished", this,
                         &ItemAnimEvents::SetAnimationDestroyingFinished);
    }
    void SetAnimationDestroyingFinished() { item->SetAnimationDestroyingFinished(); }

private:
    Ref<Item> item;
};

}  // namespace qb
