#pragma once

namespace qb {

class Value;
struct FieldData;

// Both report their faults at `place`.

// Finds the `originalPos` of the big blocks' parts that give none, and fails on a block that is not whole.
void LinkBigBlocks(FieldData& field, const Value& place);
// Fails on a board that cannot be played.
void CheckField(const FieldData& field, const Value& place);

}  // namespace qb
