/*
 * Registers a gem pack's count and price as named fields.
 */
#include "game/screens/economy/gem_product.h"

#include "engine/resources/fields.h"

namespace qb {

void GemProduct::Describe(Fields& fields) {
    fields("count", count);
    fields("price", price);
}

}  // namespace qb
