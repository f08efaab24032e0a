#pragma once

#include "engine/scene/component.h"

namespace qb {

// Puts a numbered text on the label of its object, each time it is enabled and when the language changes.
class LocalizeText : public Component {
public:
    void Describe(Fields& fields) override;

    int instanceID = 0;

private:
    void OnEnable() override;
    void Translate();
};

}  // namespace qb
