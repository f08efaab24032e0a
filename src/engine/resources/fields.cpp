/*
 * Matches what asset files say against the fields and operations that a Describe names, and turns
 * written references into objects and calls. Reading and looking up share one Describe: with a
 * record, Take hands out members and marks them, and RejectUnknown, run last, fails on those left
 * over; with only a name, nothing is read and the matching operation is kept. References are
 * followed from the object that holds the value.
 */
#include "engine/resources/fields.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace qb {
namespace {

// Breadth first, leaving out the branch that has been searched already.
Ref<SceneObject> NearestBelow(SceneObject& top, const SceneObject* searched, std::string_view name) {
    // Kept between searches, which neither nest nor call out, so that a search allocates nothing.
    thread_local std::vector<SceneObject*> queue;
    queue.assign(1, &top);
    // Goes by index, because the queue grows and may move while the loop runs.
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject& object = *queue[next];
        if (object.name == name) return &object;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i) != searched) queue.push_back(object.Child(i).Get());
        }
    }
    return {};
}

// Tests `from` and all below it first, then its parent with the other branches, and so on up to
// the root. Where names repeat, the nearer object wins.
Ref<SceneObject> Nearest(SceneObject& from, std::string_view name) {
    const SceneObject* searched = nullptr;
    for (Ref<SceneObject> top = &from; top; top = top->Find("..")) {
        if (const Ref<SceneObject> found = NearestBelow(*top, searched, name)) return found;
        searched = top.Get();
    }
    return {};
}

SceneObject& Resolve(std::string_view reference, SceneObject& holder, const Value& place) {
    Ref<SceneObject> start = &holder;
    std::string_view path = reference;
    // "@Title/Icon" has nameEnd 6, so "Title" is searched for and "Icon" is left to follow; plain
    // "@Title" leaves an empty path.
    if (path.starts_with('@')) {
        const size_t nameEnd = std::min(path.find('/'), path.size());
        start = Nearest(holder, path.substr(1, nameEnd - 1));
        path.remove_prefix(std::min(nameEnd + 1, path.size()));
    }
    const Ref<SceneObject> found = start ? start->Find(path) : nullptr;
    if (!found) place.Fail(fmt::format("there is no object \"{}\"", reference));
    return *found;
}

SceneObject& HolderOf(const Value& value) {
    if (!value.Holder()) value.Fail("only a component can refer to an object");
    return *value.Holder();
}

Binding FindOperation(SceneObject& target, std::string_view name, const Value* argument, const Value& place) {
    Fields fields(name, argument);
    fields.Operation("SetActive", &target, &SceneObject::SetActive);
    fields.Operation("Destroy", &target, &SceneObject::Destroy);
    if (fields.Found()) return {&target, fields.Found()};

    // Looking describes nothing into the components, so they stay as they are on the way.
    for (int i = 0; i < target.ComponentCount(); ++i) {
        Component& component = target.ComponentAt(i);
        component.Describe(fields);
        if (fields.Found()) return {&component, fields.Found()};
    }
    // Also reached when the operation exists but no argument was written and its parameter is of a
    // type that EventValue cannot hold.
    place.Fail(fmt::format("\"{}\" has no operation \"{}\"", target.Path(), name));
}

}  // namespace

std::optional<Value> Fields::Take(std::string_view name) {
    if (!record) return std::nullopt;
    if (!isRecord) {
        if (takenCount) return std::nullopt;
        ++takenCount;
        return *record;
    }
    const std::optional<size_t> position = Position(name);
    if (!position) return std::nullopt;
    MarkTaken(*position);
    return record->MemberAt(*position);
}

// Checks the n-th question of a read against the n-th answer kept from earlier ones. Misses are
// kept too, so a field that the file leaves out costs no search either. After a mismatch nothing
// more is appended in this read, as it would stand at the wrong place.
std::optional<size_t> Fields::Position(std::string_view name) {
    const size_t call = asked++;
    if (order && call < order->answers.size()) {
        if (order->answers[call].name == name) return order->answers[call].position;
        // Asked in another order than the last time: search from here on.
        order = nullptr;
    }
    size_t position = 0;
    const std::optional<size_t> found =
        record->Member(name, position) ? std::optional(position) : std::nullopt;
    if (order) order->answers.push_back({std::string(name), found});
    return found;
}

void Fields::MarkTaken(size_t position) {
    ++takenCount;
    // Position 3 sets bit 3; position 64 is the first to go to the list, since a shift that wide
    // is undefined.
    if (position < 64) {
        takenFirst |= std::uint64_t{1} << position;
    } else {
        takenBeyond.push_back(position);
    }
}

bool Fields::Taken(size_t position) const {
    if (position < 64) return (takenFirst >> position & 1) != 0;
    return std::ranges::find(takenBeyond, position) != takenBeyond.end();
}

void Fields::RejectUnknown() const {
    if (takenCount == record->Raw().size() && isRecord) return;
    if (takenCount && !isRecord) return;
    // Keys are unique, so a member is taken exactly when its position is.
    size_t position = 0;
    record->ForEachMember([&](const std::string& key, const Value&) {
        if (!Taken(position++)) record->Fail(fmt::format("unknown field \"{}\"", key));
    });
}

int ReadEnumIndex(const Value& value, std::span<const std::string_view> names) {
    const auto match = std::ranges::find(names, value.Text());
    // The index becomes the enum's value. An entry with an empty name holds a place in the table,
    // and the second test stops an empty text from choosing it.
    if (match != names.end() && !match->empty()) return static_cast<int>(match - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    value.Fail(fmt::format("unknown kind \"{}\"; expected one of {}", value.Text(), fmt::join(known, ", ")));
}

void Read(const Value& value, Ref<SceneObject>& out) {
    out = value.IsNull() ? nullptr : &Resolve(value.Text(), HolderOf(value), value);
}

Binding Bind(std::string_view call, SceneObject& holder, const Value& place) {
    // "../Door:Open(3)" has open 12, colon 7 and the argument "3". Without a closing bracket the
    // whole call is the head. Cutting the head off first keeps colons inside the argument out of
    // the search for the last colon.
    const size_t open = call.find('(', call.ends_with(')') ? 0 : call.size());
    const std::string_view head = call.substr(0, open);
    const size_t colon = head.rfind(':');
    const bool onHolder = colon == std::string_view::npos;
    SceneObject& target = onHolder ? holder : Resolve(head.substr(0, colon), holder, place);
    const std::string_view name = onHolder ? head : head.substr(colon + 1);
    if (open == std::string_view::npos) return FindOperation(target, name, nullptr, place);

    const Json json = Json::parse(call.substr(open + 1, call.size() - open - 2), nullptr, false);
    if (json.is_discarded()) place.Fail(fmt::format("the argument of \"{}\" is not JSON", call));
    const Value argument(json, place, name);
    // A converted copy of the argument goes into the call, so `json` may end with this function.
    return FindOperation(target, name, &argument, place);
}

// Resolves all the calls before it returns, so one bad entry keeps the whole list from being
// subscribed.
std::vector<Binding> ReadBindings(const Value& value) {
    if (!value.IsList()) return {Bind(value.Text(), HolderOf(value), value)};
    std::vector<Binding> bindings;
    for (size_t i = 0; i < value.Count(); ++i)
        bindings.push_back(Bind(value[i].Text(), HolderOf(value), value[i]));
    return bindings;
}

}  // namespace qb
