#include "Sight.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"

namespace Orvane::Drive {
namespace {

constexpr float FaintestAlpha = 0.05f;
/// The points tried on a target, as fractions of its sides: the middle first.
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

/// The nearest node from `node` upward that bears the last name of `path` and lies below the names before it.
Node* NamedAbove(Node* node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const bool nested = slash != std::string_view::npos;
    while (node && !Fits(node->Name(), nested ? path.substr(slash + 1) : path)) node = node->Parent();
    return node && (!nested || NamedAbove(node->Parent(), path.substr(0, slash))) ? node : nullptr;
}

/// In the world; a text counts with its letters, since its node may have no size.
Rect BoundsOf(const DrawItem& item) {
    const auto* text = dynamic_cast<const Text*>(item.visual);
    return item.placement.transform.Bounds(text ? text->TextBounds() : item.placement.rect);
}

}  // namespace

bool Fits(std::string_view text, std::string_view pattern) {
    // On a mismatch only the latest star takes one more character: a long line is matched in one pass or so.
    std::size_t at = 0, from = 0;
    std::size_t star = std::string_view::npos, starAt = 0;
    while (at < text.size()) {
        if (from < pattern.size() && pattern[from] == '*') {
            star = from++;
            starAt = at;
        } else if (from < pattern.size() && pattern[from] == text[at]) {
            ++from;
            ++at;
        } else if (star != std::string_view::npos) {
            from = star + 1;
            at = ++starAt;
        } else {
            return false;
        }
    }
    while (from < pattern.size() && pattern[from] == '*') ++from;
    return from == pattern.size();
}

bool IsAdvertisementOpen() {
    // Looking at the whole screen every frame would slow the bot down.
    const Node* panel = Scenes::Find("FullScreenAd");
    return panel && panel->IsActiveInHierarchy() && Sight().Find({.pattern = "FullScreenAd"});
}

Node* Sight::Find(const Target& target) const {
    for (const DrawItem& item : std::views::reverse(_items))
        if (Node* match = Match(item, target); match && IsVisible(item)) return match;
    return nullptr;
}

Node* Sight::FindAnywhere(const Target& target) const {
    for (const DrawItem& item : std::views::reverse(_items))
        if (Node* match = Match(item, target)) return match;
    return nullptr;
}

Reach Sight::Uncovered(const Node& node) const {
    const auto within = [&](const DrawItem& item) { return item.visual->GetNode().IsWithin(node) && IsVisible(item); };
    const auto first = std::ranges::find_if(_items, within);
    if (first == _items.end()) return {.obstacle = "is not visible"};
    const bool sized = !node.WorldRect().IsEmpty() && !node.TryGet<Text>();
    const Rect area = (sized ? node.WorldRect() : BoundsOf(*first)).Intersection(first->clip);

    const Node* firstCover = nullptr;
    for (const float y : Probes) {
        for (const float x : Probes) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            const Node* cover = CoverAt(node, point);
            if (!cover) return {.point = Camera::WorldToScreen(point)};
            if (!firstCover) firstCover = cover;
        }
    }
    return {.obstacle = "is covered by " + firstCover->Path()};
}

Reach Sight::Pressable(const Node& node) const {
    Reach reach = Uncovered(node);
    if (!reach.point) return reach;
    if (Pointer::IsBlocked(node)) return {.obstacle = "cannot be pressed while input is blocked"};

    const Node* receiver = Pointer::ReceiverOf(Pointer::HitTest(*reach.point));
    for (const Node* each : {&node, receiver})
        if (const Control* control = each ? each->TryGet<Control>() : nullptr)
            if (!control->IsEnabled() || !control->IsInteractable())
                return {.obstacle = "is disabled: " + each->Path()};
    if (node.TryGet<IPressHandler>() && receiver != &node) return {.obstacle = "takes no presses"};
    return reach;
}

std::string Sight::Reading(const Text& text) {
    return Strings::Trim(Strings::Replace(text.PlainText(), "\n", " "));
}

bool Sight::IsVisible(const DrawItem& item) {
    if (item.alpha < FaintestAlpha) return false;
    const auto* graphic = dynamic_cast<const Graphic*>(item.visual);
    const bool seen = graphic && graphic->color.a * item.alpha >= FaintestAlpha;
    if (!seen && !item.visual->CatchesPointer()) return false;
    if (const auto* text = dynamic_cast<const Text*>(item.visual); text && Reading(*text).empty()) return false;
    // A sprite on the board has a place but no rectangle.
    if (!item.underCanvas && item.placement.rect.IsEmpty()) return item.clip.Contains(item.placement.transform.origin);
    return !BoundsOf(item).Intersection(item.clip).IsEmpty();
}

Node* Sight::Match(const DrawItem& item, const Target& target) {
    Node& node = item.visual->GetNode();
    if (!target.isText) return NamedAbove(&node, target.pattern);
    const auto* text = dynamic_cast<const Text*>(item.visual);
    return text && Fits(Reading(*text), target.pattern) ? &node : nullptr;
}

const Node* Sight::CoverAt(const Node& node, Vec2 point) const {
    for (const DrawItem& item : std::views::reverse(_items)) {
        Node& hit = item.visual->GetNode();
        const bool catches = item.blocksRaycasts && item.visual->CatchesPointer() && item.Contains(point);
        if (catches) {
            const Node* receiver = Pointer::ReceiverOf(&hit);
            if (node.TryGet<IPressHandler>() && receiver != &node && !node.IsWithin(hit)) return &hit;
            return hit.IsWithin(node) || node.IsWithin(receiver ? *receiver : hit) ? nullptr : &hit;
        }
        // Whatever comes from here on is behind the node.
        if (&hit == &node) break;
    }
    return nullptr;
}

}  // namespace Orvane::Drive
