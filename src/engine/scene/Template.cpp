/*
 * Turns a path or a piece of XML into the expanded element tree that copies are built from. Find
 * checks that the file exists and hands out little more than the path; Root reads and expands the
 * file when it is first needed and shares the tree through a cache by path. Load forces that
 * reading at once, while Parse fills in its own tree and leaves the cache alone.
 */
#include "engine/scene/Template.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Global.h"
#include "engine/core/Xml.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/PieceLibrary.h"

namespace Orvane {
namespace {

struct TemplateCache {
    /// Every file known to exist; null until it has been read.
    std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>> roots;
};

std::shared_ptr<const XmlElement> Prepare(XmlElement root, const std::string& name) {
    // Set before expanding: if the root is a piece or an include, the name then counts as written
    // by the use and wins over the body's.
    if (!root.Find("name")) root.Set("name", name);
    return std::make_shared<const XmlElement>(PieceLibrary::Get().Expand(std::move(root)));
}

}  // namespace

Template Template::Load(std::string_view path) {
    const Template found = Find(path);
    if (!found) throw AssetError(fmt::format("{}: the template is missing", PieceLibrary::FileOf(path)));
    // Reads the file now, so that a malformed one throws here and not at the first Instantiate.
    found.Root();
    return found;
}

Template Template::Find(std::string_view path) {
    auto& roots = Global<TemplateCache>().roots;
    if (!roots.contains(path)) {
        if (!Assets::Find(PieceLibrary::FileOf(path))) return {};
        // Null marks a file that exists but is unread. Missing files are not remembered, so they
        // are looked up again each time.
        roots.emplace(path, nullptr);
    }
    Template found;
    found._path = path;
    return found;
}

Template Template::FindVariant(std::string_view path) {
    for (const char* suffix : {" Variant", "_override"})
        if (Template found = Find(std::string(path) + suffix)) return found;
    return Find(path);
}

Template Template::Parse(std::string_view xml, std::string path) {
    Template parsed;
    parsed._path = std::move(path);
    // Name() is derived from `_path`, which therefore has to be set first.
    parsed._root = Prepare(XmlElement::Parse(xml, parsed._path), parsed.Name());
    return parsed;
}

std::string Template::Name() const {
    return _path.substr(_path.rfind('/') + 1);
}

Node& Template::Instantiate(Node* parent) const {
    if (!*this) throw AssetError("No template was set");
    FrameProfile::Note(Name());
    return NodeBuilder::Build(Root(), parent);
}

void Template::Check() const {
    NodeBuilder::Assemble(Root(), nullptr).Destroy();
}

const XmlElement& Template::Root() const {
    if (!_root) {
        auto& cached = Global<TemplateCache>().roots[_path];
        // If reading or expanding throws, the entry stays null and the next call tries again.
        if (!cached) cached = Prepare(XmlElement::Load(PieceLibrary::FileOf(_path)), Name());
        _root = cached;
    }
    return *_root;
}

void ParseField(std::string_view text, Template& value) {
    value = Template::Find(text);
    // Checks existence alone; a file with errors in it is noticed when its tree is first needed.
    if (!value) throw std::invalid_argument(fmt::format("there is no template '{}'", text));
}

}  // namespace Orvane
