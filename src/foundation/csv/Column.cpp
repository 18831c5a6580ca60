/*
 * Builds the tree of columns for a row type and converts single cells into members. Map walks the
 * fields through MapFields and MapChildren, which call each other to descend into classes and list
 * elements; faults in the row type throw during this walk. Convert serves the leaves of that tree.
 * It parses into an optional first and writes through the untyped pointer only on success, so a
 * bad cell leaves the member as it was.
 */
#include "foundation/csv/Column.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "foundation/csv/CsvConvert.h"
#include "foundation/csv/InvalidValueCapture.h"
#include "foundation/csv/StringResources.h"

namespace Orvane::Brel {
namespace {

/// The classes that enclose the column being mapped.
using Ancestors = std::vector<const ValueType*>;

std::vector<Column> MapFields(const ValueType& owner, const std::string& pathPrefix, Ancestors ancestors);

void MapChildren(Column& column, const Ancestors& ancestors) {
    const ValueType& type = *column.type;
    if (type.kind == ValueKind::Unsupported)
        throw UnexpectedColumnTypeException(
            fmt::format(StringResources::UnexpectedColumnType, column.path, column.field->type().Name()));
    // Types are compared by address. Without this check a class that holds a list of itself would
    // be mapped without end.
    if (std::ranges::count(ancestors, &type) > 0)
        throw UnexpectedColumnTypeException(fmt::format("{} contains itself. path:{}", type.Name(), column.path));

    if (type.kind == ValueKind::Class) {
        column.children = MapFields(type, column.path + '.', ancestors);
    } else if (type.kind == ValueKind::List) {
        // The element inherits the constraint, so a range on a list applies to each number in it.
        column.children.push_back({column.field, &type.element(), column.path, column.constraint});
        MapChildren(column.children.back(), ancestors);
    }
}

// `ancestors` is a copy, so a type stays in it only for the columns below: two sibling members of
// the same class are fine, a class inside itself is not.
std::vector<Column> MapFields(const ValueType& owner, const std::string& pathPrefix, Ancestors ancestors) {
    ancestors.push_back(&owner);
    std::vector<Column> columns;
    for (const ValueType::Field& field : owner.fields) {
        if (field.type().Unwrapped().kind == ValueKind::Reference) continue;
        Column& column = columns.emplace_back(&field, &field.type(), pathPrefix + std::string(field.name));
        const auto constraint = std::ranges::find(owner.constraints, field.name, &CsvConstraint::Column);
        if (constraint != owner.constraints.end()) column.constraint = *constraint;
        // This has to finish before the next emplace_back, which may move the columns and leave
        // `column` dangling.
        MapChildren(column, ancestors);
    }
    return columns;
}

/// An optional sign, digits with "," between groups and, for a float, a fraction. No blanks and no exponent.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus, so only the minus is carried over.
    std::string digits = text.starts_with('-') ? "-" : "";
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (text.starts_with(',') || text.find_first_not_of("0123456789,.") != std::string_view::npos) return std::nullopt;
    // No comma may follow the point: as a float, "1,234.5" becomes 1234.5 and "1.234,5" is
    // refused. Group sizes are not checked, so "12,34" reads as 1234.
    if (text.find(',', text.find('.')) != std::string_view::npos) return std::nullopt;
    std::ranges::remove_copy(text, std::back_inserter(digits), ',');

    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Text left over fails too, which is how "1.5" is refused for an integer.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <class Value>
bool Store(const std::optional<Value>& parsed, void* value) {
    if (parsed) *static_cast<Value*>(value) = *parsed;
    return parsed.has_value();
}

std::string BoundText(std::optional<std::int64_t> bound) {
    return bound ? std::to_string(*bound) : std::string();
}

template <class Integer>
bool ConvertInteger(const Column& column, std::string_view cell, void* value, InvalidValueCapture& errors) {
    // An empty cell is 0 and skips the range check, even where the minimum is 1.
    if (cell.empty()) return Store<Integer>(0, value);
    std::string text(cell);
    // The last cell of a row keeps its quotes, so a quoted 1,200 there has to lose them before it
    // can read as 1200.
    std::erase(text, '"');
    const auto number = ParseNumber<Integer>(text);
    if (!number) {
        errors.TryParseFailed(column.path, column.type->Name(), text);
        return false;
    }
    const auto& [name, min, max] = column.constraint;
    if ((min && *number < *min) || (max && *number > *max)) {
        errors.OutOfRange(column.path, std::to_string(*number), BoundText(min), BoundText(max));
        return false;
    }
    return Store(number, value);
}

std::optional<bool> ParseBoolean(std::string_view cell) {
    const std::string text = Strings::ToLower(cell);
    if (text == "1" || text == "true") return true;
    if (text.empty() || text == "0" || text == "false") return false;
    return std::nullopt;
}

std::optional<DateTime> ParseMoment(std::string_view cell) {
    if (cell.empty() || cell == "-") return DateTime();
    const auto moment = DateTime::TryParse(cell);
    if (!moment) return std::nullopt;
    // Only a local time is shifted. Any other keeps its clock reading and is labelled UTC.
    return moment->Kind() == DateTimeKind::Local ? moment->ToUniversalTime() : moment->WithKind(DateTimeKind::Utc);
}

/// A number, or names joined by ",", whose values are combined.
std::optional<std::int64_t> ParseEnumValue(const ValueType& type, std::string_view text) {
    // A comma rules out a number, so "1,200" is looked up as the names 1 and 200.
    if (text.find(',') == std::string_view::npos)
        if (const auto number = ParseNumber<std::int64_t>(text)) return number;
    std::int64_t combined = 0;
    for (const std::string& name : Strings::Split(text, ',')) {
        const auto found = std::ranges::find(type.enumerators, Strings::Trim(name), &Enumerator<std::int64_t>::name);
        if (found == type.enumerators.end()) return std::nullopt;
        // Names with the values 1 and 4 give 5; one unknown name fails the whole cell.
        combined |= found->value;
    }
    return combined;
}

bool ConvertEnum(const Column& column, std::string_view cell, void* value, InvalidValueCapture& errors) {
    const auto text = Strings::Trim(cell);
    // A blank cell is no error: nothing is recorded, a plain member keeps its value and a list
    // drops the element.
    if (text.empty()) return false;
    const auto number = ParseEnumValue(*column.type, text);
    if (number && column.type->setEnum(value, *number)) return true;
    errors.EnumParseFailed(column.path, column.field->type().FullName(), text);
    return false;
}

}  // namespace

std::vector<Column> Column::Map(const ValueType& rowType) {
    return MapFields(rowType, {}, {});
}

bool Column::Convert(std::string_view cell, void* value, const CsvSerializerSettings& settings,
                     InvalidValueCapture& errors) const {
    const auto fail = [&] {
        errors.TryParseFailed(path, type->Name(), cell);
        return false;
    };
    switch (type->kind) {
        case ValueKind::Int32: return ConvertInteger<std::int32_t>(*this, cell, value, errors);
        case ValueKind::Int64: return ConvertInteger<std::int64_t>(*this, cell, value, errors);
        case ValueKind::Single: return Store(ParseNumber<float>(cell), value) || fail();
        case ValueKind::String: *static_cast<std::string*>(value) = cell; return true;
        case ValueKind::DateTime: return Store(ParseMoment(cell), value) || fail();
        // By default a bad boolean answers false without a record.
        case ValueKind::Boolean: return Store(ParseBoolean(cell), value) || (settings.ReportBadBooleans && fail());
        case ValueKind::Enum: return ConvertEnum(*this, cell, value, errors);
        default: throw std::logic_error(fmt::format("{} is not a leaf column", path));
    }
}

}  // namespace Orvane::Brel
