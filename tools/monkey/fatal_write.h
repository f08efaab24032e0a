#pragma once

namespace qb::monkey {

// Has the process killed halfway through SQLite's `number`th write to any file.
void DieAtWrite(int number);

}  // namespace qb::monkey
