#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Xml.h"

namespace Orvane {

/// The colours, styles and pieces that all templates share, from the files in `assets/pieces/`.
class PieceLibrary {
public:
    PieceLibrary();
    static const PieceLibrary& Get();

    /// The asset name of the template at a resource path.
    static std::string FileOf(std::string_view path);

    const Color* FindColor(std::string_view name) const;
    /// Replaces pieces, includes and styles by what they stand for, so that only nodes and components are left.
    XmlElement Expand(XmlElement element) const { return Expand(std::move(element), 0); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void Define(XmlElement definition);
    XmlElement Expand(XmlElement element, int depth) const;
    void ApplyStyles(XmlElement& element) const;

    ByName<Color> _colors;
    ByName<XmlElement> _styles;
    ByName<XmlElement> _pieces;
};

/// An element whose tag starts with this adds a component to its parent's node instead of making a node.
constexpr std::string_view ExtraComponentPrefix = "with.";

}  // namespace Orvane
