#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// An element of an XML asset, which remembers where it was written.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root of the asset `name`. Throws AssetError with the file and line of what is malformed.
    static XmlElement Load(std::string_view name);
    static XmlElement Parse(std::string_view text, std::string_view fileName);
    /// The same checks, but only the root's tag and attributes are kept: a picture's size without all of its shapes.
    static XmlElement ParseRoot(std::string_view text, std::string_view fileName);

    /// Null when the element has no such attribute.
    const std::string* Find(std::string_view attribute) const;
    /// Fails when the element has no such attribute.
    const std::string& Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);

    /// Throws an AssetError that names the file, the line and this element.
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// "file:line"
    std::string origin;
};

}  // namespace Orvane
