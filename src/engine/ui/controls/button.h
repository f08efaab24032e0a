#pragma once

#include "engine/ui/controls/selectable.h"

namespace qb {

class Button final : public Selectable {
public:
    void Describe(Fields& fields) override;

    Event<> onClick;

    // The name of the first operation that its file binds to `onClick`; empty when there is none.
    const std::string& FirstOperation() const { return firstOperation; }

private:
    void OnClick() override;

    std::string firstOperation;
};

}  // namespace qb
