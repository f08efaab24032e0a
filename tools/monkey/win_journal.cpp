/*
 * Keeps the best stars of each level in memory and appends each improvement to a text file, where
 * the later line for a level wins on loading.
 */
#include "win_journal.h"

#include <fstream>

namespace qb::monkey {

WinJournal::WinJournal(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream lines(file);
    for (int level = 0, stars = 0; lines >> level >> stars;) best[level] = stars;
}

void WinJournal::Add(int level, int stars) {
    if (best.contains(level) && best[level] >= stars) return;
    best[level] = stars;
    std::ofstream(file, std::ios::app) << level << ' ' << stars << '\n';
}

void WinJournal::Clear() {
    best.clear();
    std::filesystem::remove(file);
}

}  // namespace qb::monkey
