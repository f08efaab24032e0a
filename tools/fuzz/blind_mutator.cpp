// Stands in for libFuzzer where there is no clang: a seeded run of random changes, with no eye on coverage.
// Usage: <target> RUNS [SAMPLE_FILE...]

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "fuzz_target.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRoom = 1 << 16;
constexpr int kLongestSpan = 12;
// After this many changes on top of each other, it starts from a sample again.
constexpr int kChangesInARow = 20;

enum class Change { Overwrite, Insert, Erase, Repeat, Count };

qb::Random dice(1);

// Small numbers are likelier to be a length or a tag.
std::uint8_t AnyByte() {
    return static_cast<std::uint8_t>(dice.Range(0, dice.Range(0, 2) == 0 ? 16 : 256));
}

void ChangeSpan(Bytes& bytes) {
    const auto place = [&] { return bytes.begin() + dice.Index(bytes.size() + 1); };
    Bytes noise(dice.Range(1, kLongestSpan));
    std::ranges::generate(noise, AnyByte);
    const auto first = place();
    const auto last = first + std::min(std::ssize(noise), bytes.end() - first);

    switch (static_cast<Change>(dice.Range(0, static_cast<int>(Change::Count)))) {
        case Change::Overwrite:
            if (first != last) *first = noise.front();
            return;
        case Change::Erase: bytes.erase(first, last); return;
        case Change::Repeat: noise.assign(first, last); [[fallthrough]];
        default: bytes.insert(place(), noise.begin(), noise.end());
    }
}

}  // namespace

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room) {
    Bytes bytes(data, data + size);
    ChangeSpan(bytes);
    bytes.resize(std::min(bytes.size(), room));
    std::ranges::copy(bytes, data);
    return bytes.size();
}

int main(int argc, char** argv) {
    std::vector<Bytes> samples(1);
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        samples.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    Bytes input;
    for (int run = 0, runs = argc > 1 ? std::stoi(argv[1]) : 1; run < runs; ++run) {
        if (run % kChangesInARow == 0) input = dice.Pick(samples);
        const std::size_t size = input.size();
        input.resize(kRoom);
        input.resize(LLVMFuzzerCustomMutator ? LLVMFuzzerCustomMutator(input.data(), size, kRoom, run)
                                             : LLVMFuzzerMutate(input.data(), size, kRoom));
        // A block of the exact size lets the sanitizer see a read past the end.
        const Bytes exact = input;
        LLVMFuzzerTestOneInput(exact.data(), exact.size());
    }
}
