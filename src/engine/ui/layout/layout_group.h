#pragma once

#include <span>

#include "engine/ui/rect_transform.h"

namespace qb {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    void Describe(Fields& fields);
    bool operator==(const Padding&) const = default;
};

// Places the active children of its object that have a RectTransform, whenever they or its settings change.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    Padding padding;
    float spacing = 0;
    // Where the children sit in the room that is left: 0 to 1 from the bottom left.
    Vec2 alignment{0.5f};

    void ArrangeIfChanged();

protected:
    using Items = std::span<const Ref<RectTransform>>;

    virtual void Arrange(Items items, const Rect& room) = 0;
    // A rectangle of that size at the alignment's place in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;
    // For a subclass whose own settings have changed.
    void Invalidate() { arranged = {}; }

private:
    struct Inputs {
        std::int64_t arrangement = -1, revision = -1;
        Padding padding;
        float spacing = 0;
        Vec2 alignment{0};
        bool operator==(const Inputs&) const = default;
    };

    Inputs CurrentInputs() const;

    Inputs arranged;
    std::vector<Ref<RectTransform>> activeChildren;
};

}  // namespace qb
