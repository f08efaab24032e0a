#pragma once

#include "engine/scene/component.h"

namespace qb {

class Renderer;

// Keeps one renderer drawn just above another.
class BindSortingOrder : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Renderer> sourceObject, destObject;
    int offset = 0;

private:
    void OnLateUpdate() override;
};

}  // namespace qb
