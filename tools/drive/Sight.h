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

/// Whether `text` is `pattern`, in which * stands for any characters.
bool Fits(std::string_view text, std::string_view pattern);

/// Whether a full-screen advertisement lies over the game, waiting for a tap.
bool IsAdvertisementOpen();

/// Where a target can be pressed, or else what is in the way.
struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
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

    /// A text as it is matched and printed: without tags, on one line.
    static std::string Reading(const Text& text);

private:
    static bool IsVisible(const DrawItem& item);
    /// The node that `item` makes a match for `target`, if any.
    static Node* Match(const DrawItem& item, const Target& target);
    /// The node that would take a press at `point` away from `node`.
    const Node* CoverAt(const Node& node, Vec2 point) const;

    DrawList _list;
    std::span<const DrawItem> _items;
};

}  // namespace Orvane::Drive
