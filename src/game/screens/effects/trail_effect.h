#pragma once

#include "engine/resources/template.h"

namespace qb {

class Item;

// A spark of the win sequence, which flies from the moves counter to a piece.
class TrailEffect : public Component {
public:
    using Callback = std::function<void(Ref<Item>)>;

    void Describe(Fields& fields) override;
    // Calls back with `target` on arrival, but not when the player skips the sequence first.
    void StartAnim(Callback callback);

    Ref<Item> target;

private:
    Routine Fly(Callback callback);

    Template explosion;
};

}  // namespace qb
