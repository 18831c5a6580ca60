/*
 * Turns XML text into a tree of XmlElement values that hold their own copies of the strings, so
 * the pugixml document can go once parsing ends. Load reads an asset and hands it to Parse; Parse
 * and ParseRoot both run ParseDocument and differ only in whether Convert goes below the root.
 * Each element is stamped with its file and line, which Fail later puts in front of any problem
 * reported about it.
 */
#include "engine/core/Xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Assets.h"

namespace Orvane {
namespace {

/// Turns offsets, which must come in rising order, into "file:line".
class Origins {
public:
    Origins(std::string_view text, std::string_view fileName) : _text(text), _fileName(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        // The smaller bound keeps an offset beyond the end from reading outside the text.
        for (; _offset < std::min(offset, std::ssize(_text)); ++_offset) _line += _text[_offset] == '\n';
        return fmt::format("{}:{}", _fileName, _line);
    }

private:
    std::string_view _text;
    std::string_view _fileName;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

XmlElement Convert(const pugi::xml_node& node, Origins& origins, bool withChildren = true) {
    // The origin is taken before the children are visited, which gives the rising offsets that
    // Origins needs.
    XmlElement element{.tag = node.name(), .origin = origins.At(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    // Only child elements are kept; text between them is dropped. The recursive call can leave out
    // withChildren, as it is reached only when that is true.
    if (withChildren)
        for (const pugi::xml_node& child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, origins));
    return element;
}

XmlElement ParseDocument(std::string_view text, std::string_view fileName, bool withChildren) {
    Origins origins(text, fileName);
    pugi::xml_document document;
    // Naming the encoding rules out a guess and a conversion, so the offsets pugixml reports count
    // bytes of `text`.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw AssetError(fmt::format("{}: {}", origins.At(result.offset), result.description()));
    return Convert(document.document_element(), origins, withChildren);
}

}  // namespace

XmlElement XmlElement::Load(std::string_view name) {
    return Parse(Assets::Read(name), name);
}

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    return ParseDocument(text, fileName, true);
}

XmlElement XmlElement::ParseRoot(std::string_view text, std::string_view fileName) {
    return ParseDocument(text, fileName, false);
}

// The first of several attributes with the same name wins. The result points into `attributes`, so
// a Set that appends may leave it dangling.
const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Get(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    Fail(fmt::format("needs the attribute '{}'", attribute));
}

void XmlElement::Set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attribute), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

// Looks the name up with Find, not Get: on an element without a name, Get would call Fail again
// without end.
void XmlElement::Fail(std::string_view problem) const {
    const std::string* name = Find("name");
    throw AssetError(fmt::format("{}: <{}{}>: {}", origin, tag, name ? " name=\"" + *name + '"' : "", problem));
}

}  // namespace Orvane
