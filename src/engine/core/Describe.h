#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

// One description of a type (member names and pointers, in order) serves table rows, saved JSON and settings alike.
//
//     struct Reward {
//         int ItemId = 0;
//         std::int64_t ItemValue = 0;
//         ORVANE_DESCRIBE(Reward, ItemId, ItemValue)
//     };
//
//     enum class Tone { Green, Blue };
//     ORVANE_ENUM(Tone, Green, Blue)

namespace Orvane {

/// One described member of `Class`.
template <class Class, class Type>
struct Member {
    using Value = Type;
    std::string_view name;
    Type Class::* pointer;
};

template <class Class, class Type>
Member(std::string_view, Type Class::*) -> Member<Class, Type>;

template <class T>
concept Described = requires { T::Members(); };

/// Calls `visit(name, value)` for each described member of `object`, in order.
template <class T, class Visitor>
    requires Described<std::remove_const_t<T>>
void ForEachMember(T& object, Visitor&& visit) {
    std::apply([&](auto... member) { (visit(member.name, object.*member.pointer), ...); }, T::Members());
}

template <class Enum>
struct Enumerator {
    std::string_view name;
    Enum value;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires { EnumeratorsOf(T{}); };

/// The name of `value`; empty for a number that has none.
template <DescribedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& enumerator : EnumeratorsOf(value))
        if (enumerator.value == value) return enumerator.name;
    return {};
}

/// The value called exactly `name`.
template <DescribedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& enumerator : EnumeratorsOf(Enum{}))
        if (enumerator.name == name) return enumerator.value;
    return std::nullopt;
}

}  // namespace Orvane

/// Inside a type: lists its members. The list is a template, so only files that use it pay for it.
#define ORVANE_DESCRIBE(Type, ...)                                            \
    [[maybe_unused]] static constexpr std::string_view DescribedName = #Type; \
    template <class Self = Type>                                              \
    static constexpr auto Members() {                                         \
        return std::tuple{ORVANE_FOR_EACH(ORVANE_MEMBER, __VA_ARGS__)};       \
    }

/// After an enumeration, in its namespace: lists its names.
#define ORVANE_ENUM(Type, ...)                                              \
    [[maybe_unused]] constexpr auto EnumeratorsOf(Type) {                   \
        using Self = Type;                                                  \
        return std::array{ORVANE_FOR_EACH(ORVANE_ENUMERATOR, __VA_ARGS__)}; \
    }

#define ORVANE_MEMBER(name) ::Orvane::Member{#name, &Self::name},
#define ORVANE_ENUMERATOR(name) ::Orvane::Enumerator<Self>{#name, Self::name},

/// Expands `macro(argument)` for each of up to 86 arguments.
#define ORVANE_FOR_EACH(macro, ...) __VA_OPT__(ORVANE_RESCAN_64(ORVANE_EACH_STEP(macro, __VA_ARGS__)))
#define ORVANE_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(ORVANE_EACH_AGAIN ORVANE_PARENS(macro, __VA_ARGS__))
#define ORVANE_EACH_AGAIN() ORVANE_EACH_STEP
#define ORVANE_PARENS ()
#define ORVANE_RESCAN_64(...) ORVANE_RESCAN_16(ORVANE_RESCAN_16(ORVANE_RESCAN_16(ORVANE_RESCAN_16(__VA_ARGS__))))
#define ORVANE_RESCAN_16(...) ORVANE_RESCAN_4(ORVANE_RESCAN_4(ORVANE_RESCAN_4(ORVANE_RESCAN_4(__VA_ARGS__))))
#define ORVANE_RESCAN_4(...) ORVANE_RESCAN(ORVANE_RESCAN(ORVANE_RESCAN(ORVANE_RESCAN(__VA_ARGS__))))
#define ORVANE_RESCAN(...) __VA_ARGS__
