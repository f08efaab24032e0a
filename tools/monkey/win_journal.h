#pragma once

#include <filesystem>
#include <map>

namespace qb::monkey {

// The levels that the player has been shown as won, in a file that outlasts a kill.
class WinJournal {
public:
    explicit WinJournal(std::filesystem::path file);

    void Add(int level, int stars);
    void Clear();
    const std::map<int, int>& StarsByLevel() const { return best; }

private:
    std::filesystem::path file;
    std::map<int, int> best;
};

}  // namespace qb::monkey
