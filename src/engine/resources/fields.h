#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/resources/value.h"
#include "engine/scene/component.h"

namespace qb {

// What an event hands to an operation that was bound without an argument of its own.
using EventValue = std::variant<std::monostate, bool, int, float, std::string>;
using BoundCall = std::function<void(const EventValue&)>;

// A component or record says here, once, what files may set and call:
//
//   void Describe(Fields& fields) override {
//       fields("speed", speed);
//       fields.Operation("Launch", this, &Rocket::Launch);
//   }
//
// A field can be of any type with a `void Read(const Value&, T&)` overload in namespace qb.
class Fields {
public:
    // The answers of one record's look-ups in the order that they were asked, kept with the record, so that
    // the next read of the same JSON need not search for each name again.
    struct Order {
        struct Answer {
            std::string name;
            std::optional<size_t> position;
        };
        std::vector<Answer> answers;
    };

    // Sets the fields that `record` names. A value that is not a record goes to the first field. `order`
    // belongs to this very JSON record.
    explicit Fields(const Value& record, Order* order = nullptr)
        : record(&record), isRecord(record.IsRecord()), order(order) {}
    // Looks for one operation or field.
    Fields(std::string_view name, const Value* argument) : wanted(name), argument(argument) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const std::optional<Value> value = Take(name)) Read(*value, field);
        if (name == wanted) located = {&field, &typeid(T)};
    }

    // The value of `name` when the record has one, for a field that is read by hand.
    std::optional<Value> Take(std::string_view name);

    template <class Self, class Class, class Result>
    void Operation(std::string_view name, Self* self, Result (Class::*method)()) {
        if (name != wanted) return;
        if (argument) argument->Fail("this operation takes no argument");
        found = [self, method](const EventValue&) { (self->*method)(); };
    }

    template <class Self, class Class, class Result, class Parameter>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameter)) {
        using T = std::remove_cvref_t<Parameter>;
        if (name != wanted) return;
        if (argument) {
            found = [self, method, fixed = argument->As<T>()](const EventValue&) { (self->*method)(fixed); };
        } else if constexpr (requires(EventValue value) { value.emplace<T>(); }) {
            found = [self, method](const EventValue& value) { (self->*method)(std::get<T>(value)); };
        }
    }

    // Fails on a member of the record that no field has taken.
    void RejectUnknown() const;
    const BoundCall& Found() const { return found; }
    // The field that was looked for, when it is a T.
    template <class T>
    T* Located() const {
        return located.first && *located.second == typeid(T) ? static_cast<T*>(located.first) : nullptr;
    }

private:
    std::optional<size_t> Position(std::string_view name);
    void MarkTaken(size_t position);
    bool Taken(size_t position) const;

    const Value* record = nullptr;
    bool isRecord = false;
    Order* order = nullptr;
    size_t asked = 0;
    // Members taken: a count, and which ones, without allocating for the usual small record.
    size_t takenCount = 0;
    std::uint64_t takenFirst = 0;
    std::vector<size_t> takenBeyond;
    std::string_view wanted;
    const Value* argument = nullptr;
    BoundCall found;
    std::pair<void*, const std::type_info*> located;
};

template <class Record>
requires requires(Record record, Fields fields) {
    record.Describe(fields);
}
void Read(const Value& value, Record& out) {
    Fields fields(value);
    out.Describe(fields);
    fields.RejectUnknown();
}

int ReadEnumIndex(const Value& value, std::span<const std::string_view> names);

template <ScopedEnum E>
void Read(const Value& value, E& out) {
    out = static_cast<E>(ReadEnumIndex(value, kEnumNames<E>));
}

template <class T>
void Read(const Value& value, std::vector<T>& out) {
    out.clear();
    for (size_t i = 0; i < value.Count(); ++i) out.push_back(value[i].As<T>());
}

template <class T, size_t count>
void Read(const Value& value, std::array<T, count>& out) {
    if (value.Count() != count) value.Fail("expected " + std::to_string(count) + " entries");
    for (size_t i = 0; i < count; ++i) Read(value[i], out[i]);
}

template <class T>
void Read(const Value& value, std::map<std::string, T>& out) {
    value.ForEachMember([&](const std::string& key, const Value& member) { Read(member, out[key]); });
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
    out = value.IsNull() ? std::nullopt : std::optional<T>(value.As<T>());
}

// A reference is a path from the object that holds the field: ".", "Icon/Count", "../Title". It may begin
// with
// "@Name", the nearest object of that name: below the holder, else below its parent, and so on upwards.
void Read(const Value& value, Ref<SceneObject>& out);

// Refers to the T on the object at that path.
template <class T>
void Read(const Value& value, Ref<T>& out) {
    const auto object = value.As<Ref<SceneObject>>();
    out = object ? object->GetComponent<T>() : nullptr;
    if (object && !out) value.Fail("\"" + object->Path() + "\" has no " + TypeName(typeid(T)));
}

struct Binding {
    Ref<const Tracked> target;
    BoundCall call;
};

// One call or a list of them, each "reference:Operation" or "reference:Operation(JSON argument)". Without a
// reference the holder is meant. Every object also has SetActive(bool) and Destroy.
std::vector<Binding> ReadBindings(const Value& value);
// The same for one call, given apart from the value that errors are reported at.
Binding Bind(std::string_view call, SceneObject& holder, const Value& place);

template <class... Args>
void Read(const Value& value, Event<Args...>& out) {
    for (const Binding& binding : ReadBindings(value)) {
        out.Subscribe(binding.target.Get(),
                      [call = binding.call](Args... args) { call(EventValue(args...)); });
    }
}

}  // namespace qb
