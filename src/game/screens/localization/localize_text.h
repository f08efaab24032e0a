#pragma once

#include "engine/scene/component.h"

namespace qb {

// Puts a numbered text on the label of its object, each time it is enabled.
class LocalizeText : public Component {
public:
    void Describe(Fields& fields) override;

    int instanceID = 0;

private:
    void OnEnable() override;
};

}  // namespace qb
