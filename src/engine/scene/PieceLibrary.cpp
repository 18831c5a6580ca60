/*
 * Rewrites template XML until only plain node and component elements are left. The constructor
 * fills tables of colours, styles and pieces from the definition files; Expand then applies an
 * element's styles, swaps an include or a piece for its body, and runs again on the result. Once
 * the tag stands for nothing further, the children get the same treatment. Whatever the place of
 * use writes is laid over the body by Merge. Elements are copied or moved along the way, so the
 * stored definitions stay as they were read.
 */
#include "engine/scene/PieceLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/scene/FieldValues.h"

namespace Orvane {
namespace {

using Attribute = XmlElement::Attribute;

/// Deeper than any screen: only something that contains itself gets here.
constexpr int MaxDepth = 64;

// Removes the attribute as well as reading it, so that a later Merge does not carry it onto the
// body. An absent attribute gives nullopt, one that was written empty gives an empty string.
std::optional<std::string> Take(XmlElement& element, std::string_view attribute) {
    const auto found = std::ranges::find(element.attributes, attribute, &Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

/// Fills in "{parameter}" throughout `body`. An attribute that this leaves empty is dropped, and so is an element
/// whose `if` comes out empty or "false".
void Substitute(XmlElement& body, const std::vector<Attribute>& arguments) {
    std::vector<Attribute> filled;
    for (Attribute& attribute : body.attributes) {
        // Tells an attribute that was empty from the start, which is kept, from one that its
        // arguments emptied, which is dropped.
        const bool writtenEmpty = attribute.value.empty();
        for (const Attribute& argument : arguments) {
            const std::string mark = '{' + argument.name + '}';
            for (std::size_t at = 0; (at = attribute.value.find(mark, at)) != std::string::npos;) {
                // The search goes on behind the inserted text, so a value that contains its own
                // mark cannot loop forever. Arguments later in the list do see that text: if `a`
                // is "{b}" and `b` comes after it, the result is the value of `b`.
                attribute.value.replace(at, mark.size(), argument.value);
                at += argument.value.size();
            }
        }
        if (writtenEmpty || !attribute.value.empty()) filled.push_back(std::move(attribute));
    }
    body.attributes = std::move(filled);

    std::vector<XmlElement> kept;
    for (XmlElement& child : body.children) {
        // Has to be asked before the recursion, which drops an `if` that its arguments empty. With
        // `if="{icon}"` and an empty `icon`, the attribute is gone afterwards, Take finds nothing,
        // and the "false" put in its place drops the element.
        const bool conditional = child.Find("if") != nullptr;
        Substitute(child, arguments);
        if (!conditional || Take(child, "if").value_or("false") != "false") kept.push_back(std::move(child));
    }
    body.children = std::move(kept);
}

// Looks among the direct children first, then in each child's subtree in order, and stops at the
// first slot. Answers false when there is none, which leaves the content to the caller.
bool FillSlot(XmlElement& body, const std::vector<XmlElement>& content) {
    const auto slot = std::ranges::find(body.children, "slot", &XmlElement::tag);
    if (slot == body.children.end())
        return std::ranges::any_of(body.children, [&](XmlElement& child) { return FillSlot(child, content); });
    // Erasing yields the position the slot held, so the content keeps its order and takes the
    // slot's place among the siblings. Empty content just removes the slot.
    body.children.insert(body.children.erase(slot), content.begin(), content.end());
    return true;
}

/// `body` with the attributes, extra components and children that its `use` gives it.
XmlElement Merge(XmlElement body, XmlElement use) {
    for (Attribute& attribute : use.attributes) body.Set(attribute.name, std::move(attribute.value));
    body.origin = use.origin;

    std::vector<XmlElement> content;
    for (XmlElement& child : use.children) {
        // An extra component that the body already has is merged into it instead of being added
        // twice: a `with.` element in the use changes attributes of the one with the same tag in
        // the body. Other children are content for the slot.
        if (!child.tag.starts_with(ExtraComponentPrefix)) {
            content.push_back(std::move(child));
        } else if (const auto same = std::ranges::find(body.children, child.tag, &XmlElement::tag);
                   same != body.children.end()) {
            *same = Merge(std::move(*same), std::move(child));
        } else {
            body.children.push_back(std::move(child));
        }
    }
    if (!FillSlot(body, content)) body.children.insert(body.children.end(), content.begin(), content.end());
    return body;
}

XmlElement UsePiece(const XmlElement& piece, XmlElement use) {
    std::vector<Attribute> arguments;
    // A piece's attributes, apart from its name, are its parameters, and their values are the
    // defaults. Given a piece with `gap="4"`, a use with `gap="8" x="2"` yields the argument 8 and
    // loses its `gap`, while `x` stays and ends up on the body's root.
    for (const auto& [name, fallback] : piece.attributes)
        if (name != "name") arguments.push_back({name, Take(use, name).value_or(fallback)});
    // Define accepts a piece with exactly one child and no other, so there is a front.
    XmlElement body = piece.children.front();
    // Comes before the merge, so that marks written in the use's own attributes and children are
    // not filled from this piece's parameters.
    Substitute(body, arguments);
    return Merge(std::move(body), std::move(use));
}

XmlElement UseInclude(XmlElement use) {
    const std::string path = use.Get("path");
    if (!Assets::Find(PieceLibrary::FileOf(path))) use.Fail(fmt::format("there is no template '{}'", path));
    Take(use, "path");
    XmlElement body = XmlElement::Load(PieceLibrary::FileOf(path));
    // "ui/Shop" gives "Shop"; without a slash, rfind's npos plus one wraps to 0 and the whole path
    // is the name. A name on the include itself still wins in Merge.
    if (!body.Find("name")) body.Set("name", path.substr(path.rfind('/') + 1));
    return Merge(std::move(body), std::move(use));
}

}  // namespace

PieceLibrary::PieceLibrary() {
    for (const std::string& file : Assets::List("pieces", ".xml"))
        for (XmlElement& definition : XmlElement::Load(file).children) Define(std::move(definition));
}

const PieceLibrary& PieceLibrary::Get() {
    return Global<PieceLibrary>();
}

std::string PieceLibrary::FileOf(std::string_view path) {
    return fmt::format("resources/{}.xml", path);
}

const Color* PieceLibrary::FindColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? nullptr : &found->second;
}

void PieceLibrary::Define(XmlElement definition) {
    const std::string name = definition.Get("name");
    bool isNew = false;
    if (definition.tag == "color") {
        const std::string& value = definition.Get("value");
        if (!value.starts_with('#')) definition.Fail("a palette colour is written in hexadecimal");
        try {
            // emplace leaves an existing entry alone and reports false, which ends in the failure
            // below. Names have to be unique within their own table, so a colour and a style may
            // share one.
            isNew = _colors.emplace(name, ParseFieldAs<Color>(value)).second;
        } catch (const std::invalid_argument& error) {
            definition.Fail(error.what());
        }
    } else if (definition.tag == "style") {
        isNew = _styles.emplace(name, definition).second;
    } else if (definition.tag == "piece" && definition.children.size() == 1) {
        isNew = _pieces.emplace(name, definition).second;
    } else {
        definition.Fail("expected a color, a style, or a piece with one root");
    }
    if (!isNew) definition.Fail("is defined twice");
}

// `depth` grows with each replacement as well as with each level of children, so a piece that uses
// itself, directly or through others, ends in an error instead of endless recursion.
XmlElement PieceLibrary::Expand(XmlElement element, int depth) const {
    if (depth > MaxDepth) element.Fail("contains itself");
    // Runs before the piece is looked up, so a style can supply a piece's parameters too. A style
    // on the piece's body is applied in the next round, after the merge, and so gives way to what
    // the use wrote.
    ApplyStyles(element);
    if (element.tag == "Include") return Expand(UseInclude(std::move(element)), depth + 1);
    if (const auto piece = _pieces.find(element.tag); piece != _pieces.end())
        return Expand(UsePiece(piece->second, std::move(element)), depth + 1);
    for (XmlElement& child : element.children) child = Expand(std::move(child), depth + 1);
    return element;
}

void PieceLibrary::ApplyStyles(XmlElement& element) const {
    const std::string list = Take(element, "style").value_or("");
    const std::vector<std::string_view> names = SplitField(list, ' ');
    // The element's own attributes win, then the later styles.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto style = _styles.find(*name);
        if (style == _styles.end()) element.Fail(fmt::format("there is no style '{}'", *name));
        // Fills gaps and overwrites nothing. For `style="big red"` where both set `size`, "red"
        // goes first and "big" then finds `size` taken.
        for (const Attribute& attribute : style->second.attributes)
            if (attribute.name != "name" && !element.Find(attribute.name)) element.attributes.push_back(attribute);
    }
}

}  // namespace Orvane
