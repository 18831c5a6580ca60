/*
 * Describes C++ types at run time through plain function pointers, so that code holding only a
 * void* can fill, resize and link objects. ValueTypeOf() builds a description on first use by
 * handing a null T* to FillType(), where overload resolution picks the kind. Descriptions refer to
 * each other by function and not by reference, which lets a type contain lists of itself or point
 * to its own rows.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"
#include "foundation/tables/TableData.h"

namespace Orvane::Brel {

/// Inclusive bounds of an integer column. A struct lists its own:
///
///     static constexpr CsvConstraint Constraints[] = {{"Count", 1, 99}};
struct CsvConstraint {
    std::string_view Column;
    std::optional<std::int64_t> MinValue;
    std::optional<std::int64_t> MaxValue;
};

enum class ValueKind { Unsupported, Int32, Int64, Single, String, DateTime, Boolean, Enum, List, Class, Reference };

/// A type's description at run time, so that reading and linking tables is compiled once and not for each row type.
/// There is one for each type, from ValueTypeOf(); only the members under its kind are set.
struct ValueType {
    /// Types are named through a function because they may refer to each other.
    using Link = const ValueType& (*)();

    // A member's place within its class, as a byte offset from the start of the object.
    struct Field {
        std::string_view name;
        Link type;
        std::ptrdiff_t offset;

        // `object` must point to the very class that lists this field, since the offset means
        // nothing in another type.
        void* In(void* object) const { return static_cast<std::byte*>(object) + offset; }
    };

    /// The name with and without its namespaces.
    std::string FullName() const;
    std::string Name() const;
    /// The element of a list; any other type itself.
    const ValueType& Unwrapped() const { return kind == ValueKind::List ? element() : *this; }

    const std::type_info* id = nullptr;
    ValueKind kind = ValueKind::Unsupported;
    /// Class and List: makes `object` a new value.
    void (*reset)(void* object) = nullptr;

    // Enum
    std::vector<Enumerator<std::int64_t>> enumerators;
    /// False when the underlying type cannot hold `value`.
    bool (*setEnum)(void* object, std::int64_t value) = nullptr;

    // List
    Link element = nullptr;
    // The shared_ptr<void> still destroys the list as its real vector type, because make_shared
    // fixed the deleter.
    std::shared_ptr<void> (*createList)() = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    // Null for a list of bool, whose packed elements have no address of their own.
    void* (*at)(void* list, std::size_t index) = nullptr;

    // Class
    std::vector<Field> fields;
    std::vector<CsvConstraint> constraints;

    // A Class that is a row
    ITableData* (*asRow)(void* object) = nullptr;
    // Set only for rows that derive from IGroupingData, so test it before calling.
    const std::string& (*groupId)(const ITableData& row) = nullptr;
    bool isAbstract = false;
    // The nearest abstract row type strictly above this one; null when there is none.
    Link abstractBase = nullptr;

    // Reference: a pointer to a row
    Link referred = nullptr;
    void (*setReference)(void* object, const ITableData* row) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf();

namespace Detail {

// The kind of a type that is read from a single value. Types without a specialization stay
// Unsupported.
template <class T>
inline constexpr ValueKind LeafKind = ValueKind::Unsupported;
template <>
inline constexpr ValueKind LeafKind<std::int32_t> = ValueKind::Int32;
template <>
inline constexpr ValueKind LeafKind<std::int64_t> = ValueKind::Int64;
template <>
inline constexpr ValueKind LeafKind<float> = ValueKind::Single;
template <>
inline constexpr ValueKind LeafKind<std::string> = ValueKind::String;
template <>
inline constexpr ValueKind LeafKind<DateTime> = ValueKind::DateTime;
template <>
inline constexpr ValueKind LeafKind<bool> = ValueKind::Boolean;

template <class Row>
void FillRowType(ValueType& type) {
    // Casting by way of Row* lets the compiler adjust the address when the ITableData part does
    // not lie at the start of the row.
    type.asRow = [](void* object) -> ITableData* { return static_cast<Row*>(object); };
    if constexpr (std::is_base_of_v<IGroupingData, Row>)
        type.groupId = [](const ITableData& row) -> const std::string& { return static_cast<const Row&>(row).GroupId; };
    if constexpr (requires { typename Row::NearestAbstract; }) {
        // A row that is its own NearestAbstract is itself abstract. The search then starts from
        // its parent, as otherwise the type would be named as its own base.
        constexpr bool IsAbstract = std::is_same_v<typename Row::NearestAbstract, Row>;
        using Heir = std::conditional_t<IsAbstract, typename Row::AbstractParent, Row>;
        type.isAbstract = IsAbstract;
        if constexpr (requires { typename Heir::NearestAbstract; })
            type.abstractBase = &ValueTypeOf<typename Heir::NearestAbstract>;
    }
}

// The fallback for types that no other overload takes. An unknown type still compiles here and is
// marked Unsupported, to be dealt with at run time.
template <class T>
void FillType(ValueType& type, T*) {
    type.kind = LeafKind<T>;
}

template <DescribedEnum T>
void FillType(ValueType& type, T*) {
    type.kind = ValueKind::Enum;
    for (const auto& [name, value] : EnumeratorsOf(T{}))
        type.enumerators.push_back({name, static_cast<std::int64_t>(value)});
    type.setEnum = [](void* object, std::int64_t value) {
        const auto narrowed = static_cast<std::underlying_type_t<T>>(value);
        // The round trip shows whether the value fits: with an 8-bit unsigned underlying type 300
        // narrows to 44, which differs, so the object is left unchanged. Whether the value has an
        // enumerator is not checked.
        if (static_cast<std::int64_t>(narrowed) != value) return false;
        *static_cast<T*>(object) = static_cast<T>(narrowed);
        return true;
    };
}

// The constraint leaves a type with a leaf kind to the plain overload, even if it also describes
// its members.
template <Described T>
    requires(LeafKind<T> == ValueKind::Unsupported)
void FillType(ValueType& type, T*) {
    type.kind = ValueKind::Class;
    type.reset = [](void* object) { *static_cast<T*>(object) = T(); };
    // Offsets are measured on a real object, so T must be default-constructible and ForEachMember
    // must hand out references into the sample.
    const T sample{};
    ForEachMember(sample, [&]<class Value>(std::string_view name, const Value& member) {
        const auto offset = reinterpret_cast<const std::byte*>(&member) - reinterpret_cast<const std::byte*>(&sample);
        type.fields.push_back({name, &ValueTypeOf<Value>, offset});
    });
    if constexpr (requires { T::Constraints; })
        type.constraints.assign(std::begin(T::Constraints), std::end(T::Constraints));
    if constexpr (std::is_base_of_v<ITableData, T>) FillRowType<T>(type);
}

template <class Element>
void FillType(ValueType& type, std::vector<Element>*) {
    using List = std::vector<Element>;
    type.kind = ValueKind::List;
    type.element = &ValueTypeOf<Element>;
    type.createList = []() -> std::shared_ptr<void> { return std::make_shared<List>(); };
    type.reset = [](void* list) { static_cast<List*>(list)->clear(); };
    type.resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    if constexpr (!std::is_same_v<Element, bool>)
        type.at = [](void* list, std::size_t index) -> void* {
            // The pointer lasts only until the list reallocates, so resize first and take
            // addresses afterwards.
            return static_cast<void*>(&(*static_cast<List*>(list))[index]);
        };
}

// Matches a member of type `const Row*`; the extra star comes from the T* that ValueTypeOf()
// passes.
template <std::derived_from<ITableData> Row>
    requires Described<Row>
void FillType(ValueType& type, const Row**) {
    type.kind = ValueKind::Reference;
    type.referred = &ValueTypeOf<Row>;
    // The downcast is unchecked: `row` must be a Row or derive from it. Null is stored as null.
    type.setReference = [](void* object, const ITableData* row) {
        *static_cast<const Row**>(object) = static_cast<const Row*>(row);
    };
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    // A function-local static is built once, even with several threads. FillType() must only store
    // links and not call them, because a type that reaches itself would re-enter this
    // initialization.
    static const ValueType type = [] {
        ValueType made{.id = &typeid(T)};
        Detail::FillType(made, static_cast<T*>(nullptr));
        return made;
    }();
    return type;
}

}  // namespace Orvane::Brel
