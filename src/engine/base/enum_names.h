#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qb {

// An `enum class`. Its names are known for the values from 0 to kNamedEnumValues - 1.
template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

inline constexpr int kNamedEnumValues = 48;

namespace detail {

// The compiler spells the argument "[with auto value = qb::Kind::Name; ...]", or "(qb::Kind)7" when unnamed.
template <auto value>
constexpr std::string_view SpellEnum() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... values>
constexpr auto SpellEnums(std::integer_sequence<int, values...>) {
    return std::array{SpellEnum<static_cast<E>(values)>()...};
}

}  // namespace detail

// Indexed by value; empty where a value has no name.
template <ScopedEnum E>
inline constexpr auto kEnumNames = detail::SpellEnums<E>(std::make_integer_sequence<int, kNamedEnumValues>());

template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

template <ScopedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int value = 0; value < kNamedEnumValues; ++value) {
        if (!name.empty() && kEnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace qb
