/*
 * Reads the content.xml entry of a spreadsheet archive and writes its table rows as CSV.
 * ConvertToCsv walks the document for rows, RowText walks a row for cells, and CellValue and
 * RepeatCount give a cell's text and how often it counts. Elements and attributes are matched by
 * name space rather than by prefix, because a document is free to choose its prefixes.
 */
#include "foundation/tables/OdsConverter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/FileBytes.h"
#include "foundation/csv/CsvStream.h"
#include "foundation/tables/ZipArchive.h"

namespace Orvane::Brel {
namespace {

constexpr std::string_view TableSpace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view TextSpace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
/// As wide as a sheet can be; a count beyond it is damage, and would exhaust the memory.
constexpr int MaxRepeat = 16384;

/// Whether `name`, written in the element `scope`, is `localName` of the name space `space`, whatever its prefix.
bool IsName(pugi::xml_node scope, std::string_view name, std::string_view space, std::string_view localName) {
    const auto colon = name.find(':');
    const bool prefixed = colon != std::string_view::npos;
    if ((prefixed ? name.substr(colon + 1) : name) != localName) return false;
    const std::string declaration = prefixed ? fmt::format("xmlns:{}", name.substr(0, colon)) : "xmlns";
    // The nearest declaration wins, as XML scoping demands. For "table:table-row" the search looks
    // for "xmlns:table" on the element itself, then on each parent.
    for (; scope; scope = scope.parent())
        if (const auto declared = scope.attribute(declaration.c_str())) return declared.value() == space;
    return false;
}

bool IsElement(pugi::xml_node node, std::string_view space, std::string_view localName) {
    return IsName(node, node.name(), space, localName);
}

/// Visits everything below `root` in document order.
void ForEachDescendant(const pugi::xml_node& root, auto visit) {
    // find_node stops at the first node for which the predicate is true, so the constant false
    // makes it visit all of them. `root` itself is not visited, and a null root visits nothing.
    root.find_node([&](pugi::xml_node node) {
        visit(node);
        return false;
    });
}

std::string CellValue(pugi::xml_node cell) {
    std::string value;
    const auto paragraph = cell.find_child([](pugi::xml_node child) { return IsElement(child, TextSpace, "p"); });
    ForEachDescendant(paragraph, [&](pugi::xml_node node) {
        // Elements have no value of their own, so only text nodes add to the result, however
        // deeply they are nested. "a", a line-break and "b" give "a\nb"; a cell without a
        // paragraph gives an empty string.
        value += IsElement(node, TextSpace, "line-break") ? "\n" : node.value();
    });
    return value;
}

int RepeatCount(pugi::xml_node cell) {
    const auto repeated = cell.find_attribute([&](pugi::xml_attribute attribute) {
        return IsName(cell, attribute.name(), TableSpace, "number-columns-repeated");
    });
    // A missing attribute counts as 1. Text that is not a number reads as 0 and is refused below.
    const int count = repeated.as_int(1);
    if (count < 1 || count > MaxRepeat)
        throw std::runtime_error(fmt::format("a cell cannot be repeated \"{}\" times", repeated.value()));
    return count;
}

std::string RowText(pugi::xml_node row) {
    std::vector<std::string> values;
    ForEachDescendant(row, [&](pugi::xml_node node) {
        // A repeated cell is written out in full to keep later cells in their columns: "a", an
        // empty cell repeated 3 times and "b" make five values.
        if (IsElement(node, TableSpace, "table-cell")) values.insert(values.end(), RepeatCount(node), CellValue(node));
    });
    return CsvStream::FormatRow(values);
}

}  // namespace

std::string OdsConverter::ConvertToCsv(const std::filesystem::path& odsFilePath) {
    const auto entries = ZipArchive::Read(ReadFileBytes(odsFilePath));
    const auto content = std::ranges::find(entries, "content.xml", &ZipEntry::name);
    if (content == entries.end()) throw std::runtime_error(odsFilePath.string() + " has no content.xml");

    pugi::xml_document document;
    // The default options drop text nodes made only of white space, which would lose a blank that
    // stands alone between two formatted pieces of a cell.
    const auto parsed = document.load_buffer(content->content.data(), content->content.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw std::runtime_error(fmt::format("{}: {}", odsFilePath.string(), parsed.description()));

    std::vector<std::string> rows;
    ForEachDescendant(document, [&](pugi::xml_node node) {
        if (IsElement(node, TableSpace, "table-row")) rows.push_back(RowText(node));
    });
    return fmt::to_string(fmt::join(rows, "\r\n"));
}

}  // namespace Orvane::Brel
