#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/resources/json_fwd.h"

namespace qb {

class SceneObject;

// A file that is missing or says something wrong. The text names the file and the place.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Value;

// A borrowed visitor, so that walking a record's members allocates nothing.
class MemberVisitor {
public:
    template <class Visit>
    MemberVisitor(const Visit& visit)  // NOLINT(google-explicit-constructor): takes lambdas in place
        : target(&visit), call([](const void* target, const std::string& key, const Value& member) {
              (*static_cast<const Visit*>(target))(key, member);
          }) {}
    void operator()(const std::string& key, const Value& member) const { call(target, key, member); }

private:
    const void* target;
    void (*call)(const void*, const std::string&, const Value&);
};

// A place in an asset file. It borrows from the Value that it came from, so keep neither beyond a read.
class Value {
public:
    // `holder` is the object whose component is being read; references start from it.
    Value(const Json& json, std::string_view file, SceneObject* holder = nullptr)
        : json(json), step(file), holder(holder) {}
    // Other JSON that is to be reported as the member `key` of `outer`.
    Value(const Json& json, const Value& outer, std::string_view key)
        : json(json), outer(&outer), step(key), holder(outer.holder) {}

    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    // Each of these fails on a value of another kind.
    const std::string& Text() const;
    size_t Count() const;
    Value operator[](size_t index) const;
    Value operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    // The member `key` of a record; none when it has none or is no record.
    std::optional<Value> Member(std::string_view key) const;
    // As Member, also giving the member's position in the record.
    std::optional<Value> Member(std::string_view key, size_t& position) const;
    // The member at a position that Member gave for this record.
    Value MemberAt(size_t position) const;
    size_t MemberCount() const;
    void ForEachMember(MemberVisitor visit) const;

    // Reads any type that has a Read overload; see fields.h.
    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    const Json& Raw() const { return json; }
    SceneObject* Holder() const { return holder; }

private:
    std::string Place() const;

    const Json& json;
    const Value* outer = nullptr;
    // The file for an outermost value, else the key; a list element has `index` instead.
    std::string_view step;
    size_t index = 0;
    SceneObject* holder;
};

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
// [x, y], or one number for both.
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec2i& out);
// [x, y] or [x, y, z].
void Read(const Value& value, Vec3& out);
// [x, y, width, height].
void Read(const Value& value, Rect& out);
// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void Read(const Value& value, Color& out);

}  // namespace qb
