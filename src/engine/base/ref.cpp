/*
 * Lets a Ref notice that its target is gone without touching the target's memory. A new object
 * takes a slot and copies that slot's counter, and its destruction raises the counter, so older
 * copies no longer match. Slots are reused, counters are not reset.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace qb {
namespace {

struct Slots {
    // Slot 0 is filled from the start, so the first object gets slot 1.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

// Never destroyed, because static Refs and Tracked objects may outlive any other static.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

constinit std::uint32_t onlyTheEmptySlot = 0;

}  // namespace

// Initialised at compile time, so that an empty Ref can be read before any Tracked object exists.
constinit std::uint32_t* Tracked::generations = &onlyTheEmptySlot;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(kEmptyGeneration + 1);
        // Growing the vector may move its storage, so the shared pointer is fetched again.
        generations = slots.generations.data();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
    generation = generations[slot];
}

Tracked::~Tracked() {
    // Runs after the derived destructors, so Refs to the object still resolve during those.
    ++generations[slot];
    AllSlots().free.push_back(slot);
}

std::string Tracked::DebugName() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Searches back from the first '<', which leaves template arguments whole:
    // "qb::Ref<qb::Scene>" becomes "Ref<qb::Scene>".
    const size_t scope = name.rfind("::", name.find('<'));
    if (scope != std::string::npos) name.erase(0, scope + 2);
    if (name.ends_with('*')) name.pop_back();
    return name;
}

void ThrowEmptyRef(const std::type_info& type) {
    throw EmptyRefError("followed an empty Ref<" + TypeName(type) + ">");
}

}  // namespace qb
