#pragma once

#include <cstddef>
#include <cstdint>

// What libFuzzer and a target ask of each other.
extern "C" {
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Both change `data` in place and return its new size. A target need not have a mutator of its own.
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);
[[gnu::weak]] std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                                  unsigned seed);
}
