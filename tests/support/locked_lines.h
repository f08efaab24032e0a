#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Lines written from any thread, such as a service's own, read back whole.
class LockedLines {
public:
    void Add(std::string_view line) {
        const std::scoped_lock guard(lock);
        lines.emplace_back(line);
    }
    std::vector<std::string> Lines() {
        const std::scoped_lock guard(lock);
        return lines;
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
};

}  // namespace qb
