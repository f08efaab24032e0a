#pragma once

#include <cstdint>
#include <unordered_map>

namespace qb::platform {

// Keeps values for as long as they are asked for. A value's age is the number of sweeps since then.
template <class Value>
class AgingCache {
public:
    // `make` may use the cache itself.
    template <class Make>
    const Value& Get(uint64_t key, Make make) {
        auto found = entries.find(key);
        if (found == entries.end()) found = entries.emplace(key, Entry{make()}).first;
        found->second.age = 0;
        return found->second.value;
    }

    void Sweep(int maxAge) {
        for (auto& [key, entry] : entries) ++entry.age;
        std::erase_if(entries, [maxAge](const auto& pair) { return pair.second.age > maxAge; });
    }

    size_t Bytes() const {
        size_t total = 0;
        for (const auto& [key, entry] : entries) total += entry.value.Bytes();
        return total;
    }

private:
    struct Entry {
        Value value;
        int age = 0;
    };
    std::unordered_map<uint64_t, Entry> entries;
};

}  // namespace qb::platform
