#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Arguments.h"
#include "engine/render/DrawList.h"

namespace Orvane {
class Text;
}

namespace Orvane::Drive {

/// Whether `text` is what `pattern` says, where `*` stands for any characters.
bool Fits(std::string_view text, std::string_view pattern);

/// Whether a full-screen advertisement lies over the game, waiting for a tap.
bool IsAdvertisementOpen();

/// Where a target can be pressed, or else what is in the way.
struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
};

/// Two things on the screen that lie over each other where no template means them to.
struct Overlap {
    const Node* first;
    const Node* second;
};

/// What a player sees in this frame. It is good until the next step.
class Sight {
public:
    Sight() : _items(_list.Collect()) {}

    /// The topmost visible match. A node is visible when anything of its subtree is.
    Node* Find(const Target& target) const;
    /// The topmost match that is active, but may be out of view.
    Node* FindAnywhere(const Target& target) const;

    /// Every visible `T`, from back to front.
    template <class T>
    std::vector<T*> Visible() const {
        std::vector<T*> found;
        for (const DrawItem& item : _items)
            if (auto* visual = dynamic_cast<T*>(item.visual); visual && IsVisible(item)) found.push_back(visual);
        return found;
    }

    /// The middle of `node` on the screen, or failing that another point of it that nothing covers.
    Reach Uncovered(const Node& node) const;
    /// The same, provided that input is not blocked and the control there is not disabled.
    Reach Pressable(const Node& node) const;

    /// Texts and buttons that overlap one another, and texts that a picture drawn later covers, within one canvas or
    /// between the board and an interface over it; on the board, texts and the sprites of other things, drawn before
    /// or after. A text on its own slab or a badge on its button is part of it and does not count, nor does what lies
    /// under a node marked `Overlaps` or under a page or a backdrop that hides it.
    std::vector<Overlap> Overlaps() const;

    /// A text as it is matched and printed: without tags, on one line.
    static std::string Reading(const Text& text);

private:
    static bool IsVisible(const DrawItem& item);
    /// The node that `item` makes a match for `target`, if any.
    static Node* Match(const DrawItem& item, const Target& target);
    /// The node that would take a press at `point` away from `node`.
    const Node* CoverAt(const Node& node, Vec2 point) const;
    /// The topmost node outside `except` drawn over the whole of `node`, whose `bounds` are given, that hides it from
    /// sight or from the finger.
    const Node* HiddenUnder(const Node& node, const Rect& bounds, const Node& except) const;

    DrawList _list;
    std::span<const DrawItem> _items;
};

}  // namespace Orvane::Drive
