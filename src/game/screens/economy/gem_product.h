#pragma once

namespace qb {

class Fields;

// One entry of the gem shop.
struct GemProduct {
    void Describe(Fields& fields);

    int count = 0;
    float price = 0;
};

}  // namespace qb
