/*
 * Turns JSON into typed values and, when the JSON does not fit, throws an AssetError that says
 * where. Each Value points back to the one it was taken from, up to the outermost, which holds the
 * file name; the place is put together from that chain only on a failure. The Read overloads check
 * the shape first and then read the entries with As, so a bad entry is reported under its own
 * index.
 */
#include "engine/resources/value.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace qb {
namespace {

void ExpectCount(const Value& value, size_t least, size_t most, std::string_view form) {
    // IsList comes first, since Count would fail with its own message on a value that is no list.
    // Both bounds are inclusive.
    if (!value.IsList() || value.Count() < least || value.Count() > most)
        value.Fail(fmt::format("expected {}", form));
}

Color ParseHexColor(const Value& value) {
    const std::string& text = value.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // from_chars stops at the first character that is no hex digit, so anything but `end` means a
    // bad one, as in "#12g456". Eight digits at most always fit the 32 bits.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // Without an alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, which gives 1, 128/255,
    // 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// Recurses outwards, so the file comes first. Entry 1 of the member "size", read for a holder
// whose path is Arm, gives: a.json: "Arm" size[1]. The outermost part already ends in a separator,
// so no dot follows it, and Fail adds no colon there. An empty step marks a list entry.
std::string Value::Place() const {
    if (!outer) return fmt::format("{}: {}", step, holder ? fmt::format("\"{}\" ", holder->Path()) : "");
    if (step.empty()) return fmt::format("{}[{}]", outer->Place(), index);
    return fmt::format("{}{}{}", outer->Place(), outer->outer ? "." : "", step);
}

void Value::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}{}{}", Place(), outer ? ": " : "", problem));
}

bool Value::IsNull() const {
    return json.is_null();
}

bool Value::IsNumber() const {
    return json.is_number();
}

bool Value::IsText() const {
    return json.is_string();
}

bool Value::IsList() const {
    return json.is_array();
}

bool Value::IsRecord() const {
    return json.is_object();
}

const std::string& Value::Text() const {
    if (!IsText()) Fail("expected a text");
    return json.get_ref<const std::string&>();
}

size_t Value::Count() const {
    if (!IsList()) Fail("expected a list");
    return json.size();
}

Value Value::operator[](size_t at) const {
    if (at >= Count()) Fail(fmt::format("expected at least {} entries", at + 1));
    Value element(json[at], *this, {});
    element.index = at;
    return element;
}

Value Value::operator[](std::string_view key) const {
    if (!IsRecord()) Fail("expected a record");
    const auto member = json.find(key);
    if (member == json.end()) Fail(fmt::format("\"{}\" is missing", key));
    // The step is a view, so it takes the key stored in the JSON; the caller's `key` may be gone
    // before the Value is.
    return {*member, *this, member.key()};
}

bool Value::Has(std::string_view key) const {
    return IsRecord() && json.contains(key);
}

std::optional<Value> Value::Member(std::string_view key) const {
    if (!IsRecord()) return std::nullopt;
    const auto member = json.find(key);
    if (member == json.end()) return std::nullopt;
    return Value(*member, *this, member.key());
}

std::optional<Value> Value::Member(std::string_view key, size_t& position) const {
    if (!IsRecord()) return std::nullopt;
    const auto& members = json.get_ref<const Json::object_t&>();
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member->first != key) continue;
        position = static_cast<size_t>(member - members.begin());
        return Value(member->second, *this, member->first);
    }
    return std::nullopt;
}

// The position is not checked: it must come from Member, with the record unchanged since.
Value Value::MemberAt(size_t position) const {
    const auto& member =
        *(json.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(position));
    return {member.second, *this, member.first};
}

size_t Value::MemberCount() const {
    return IsRecord() ? json.size() : 0;
}

void Value::ForEachMember(MemberVisitor visit) const {
    if (!IsRecord()) Fail("expected a record");
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>())
        visit(key, Value(member, *this, key));
}

void Read(const Value& value, bool& out) {
    if (!value.Raw().is_boolean()) value.Fail("expected true or false");
    out = value.Raw().get<bool>();
}

void Read(const Value& value, int& out) {
    if (!value.Raw().is_number_integer()) value.Fail("expected a whole number");
    // Compared as a double, so that a 64-bit number is caught before it is narrowed. The range is
    // symmetric: -2147483647 passes, -2147483648 does not.
    if (std::abs(value.Raw().get<double>()) > std::numeric_limits<int>::max())
        value.Fail("the number is too large");
    out = value.Raw().get<int>();
}

void Read(const Value& value, float& out) {
    if (!value.IsNumber()) value.Fail("expected a number");
    // Refuses a number such as 1e39, which a float cannot hold.
    if (std::abs(value.Raw().get<double>()) > std::numeric_limits<float>::max())
        value.Fail("the number is too large");
    out = value.Raw().get<float>();
}

void Read(const Value& value, std::string& out) {
    out = value.Text();
}

void Read(const Value& value, Vec2& out) {
    if (value.IsNumber()) {
        out = Vec2(value.As<float>());
        return;
    }
    ExpectCount(value, 2, 2, "[x, y]");
    out = {value[0].As<float>(), value[1].As<float>()};
}

void Read(const Value& value, Vec2i& out) {
    ExpectCount(value, 2, 2, "[x, y]");
    out = {value[0].As<int>(), value[1].As<int>()};
}

void Read(const Value& value, Vec3& out) {
    ExpectCount(value, 2, 3, "[x, y] or [x, y, z]");
    out = {value[0].As<float>(), value[1].As<float>(), value.Count() > 2 ? value[2].As<float>() : 0};
}

void Read(const Value& value, Rect& out) {
    ExpectCount(value, 4, 4, "[x, y, width, height]");
    out.min = {value[0].As<float>(), value[1].As<float>()};
    // The file gives a size, the Rect keeps corners: [10, 20, 30, 40] becomes min (10, 20) and max
    // (40, 60).
    out.max = out.min + Vec2(value[2].As<float>(), value[3].As<float>());
}

void Read(const Value& value, Color& out) {
    if (value.IsText()) {
        out = ParseHexColor(value);
        return;
    }
    ExpectCount(value, 3, 4, "a colour");
    // List entries are taken as written, neither divided by 255 nor clamped; a missing alpha is 1.
    out = {value[0].As<float>(), value[1].As<float>(), value[2].As<float>(),
           value.Count() > 3 ? value[3].As<float>() : 1};
}

}  // namespace qb
