#pragma once

namespace qb::monkey {

// Has the process killed when it has used this much processor time, however busy the machine is.
void DieAfter(int milliseconds);
// Has it killed halfway through SQLite's `number`th write to any file.
void DieAtWrite(int number);

}  // namespace qb::monkey
