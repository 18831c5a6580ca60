#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace Orvane {

struct XmlElement;

/// A subtree described in `assets/resources/<path>.xml`, from which any number of copies can be made. Each file is
/// read once. As a component's field it is given by its path. See docs/engine/templates.md.
class Template {
public:
    /// No template; tests false.
    Template() = default;

    /// Throws AssetError when the file is missing or malformed.
    static Template Load(std::string_view path);
    /// No template when the file is missing.
    static Template Find(std::string_view path);
    /// Tries the path with " Variant", then with "_override", then as it is.
    static Template FindVariant(std::string_view path);
    /// A template that is no file.
    static Template Parse(std::string_view xml, std::string path = "inline");

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }
    /// The last part of the path, which a copy's root bears unless the file names it.
    std::string Name() const;

    /// Makes a copy, whose components are created and enabled before this returns. Throws AssetError, naming file,
    /// element and field, when something does not fit; nothing is left behind then.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The same, answering the `T` on the copy's root.
    template <class T>
    T& Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }

    /// Throws what Instantiate would, without running any component.
    void Check() const;

    bool operator==(const Template& other) const { return _path == other._path; }

private:
    const XmlElement& Root() const;

    std::string _path;
    mutable std::shared_ptr<const XmlElement> _root;
};

void ParseField(std::string_view text, Template& value);

}  // namespace Orvane
