#pragma once

#include "engine/scene/component.h"

namespace qb {

// Up goes to whatever got the Down; Click follows it when the pointer is still there.
enum class PointerEvent { Enter, Exit, Down, Up, Click };

// Takes the pointer in its object's rectangle, and on any raycast target below that has no handler of its
// own.
class PointerHandler : public Component {
public:
    virtual void OnPointer(PointerEvent event) = 0;
};

}  // namespace qb
