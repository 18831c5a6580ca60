#include "Sight.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Overlaps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "gameplay/pools/ObjectPooler.h"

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

/// In the world; a text counts with its letters, since its node may have no size, and a sprite on the board without
/// a rectangle with the picture's size round its place.
Rect BoundsOf(const DrawItem& item) {
    if (const auto* text = dynamic_cast<const Text*>(item.visual))
        return item.placement.transform.Bounds(text->TextBounds());
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.visual);
        sprite && sprite->sprite && item.placement.rect.IsEmpty()) {
        const Vec2 half = sprite->sprite.WorldSize() / 2;
        return item.placement.transform.Bounds({-half, half});
    }
    return item.placement.transform.Bounds(item.placement.rect);
}

/// What counts in the overlap check: a text's letters, a button's rectangle, or a picture that may cover a text.
struct Mark {
    const DrawItem* item;
    Rect bounds;
    /// A board picture is a sprite on the board, where no text lies on another thing's art.
    enum class Kind { Text, Button, Picture, BoardPicture } kind;
    const Canvas* canvas;
};

/// A picture fainter than this shows what is below it well enough.
constexpr float FaintestCover = 0.5f;
/// An overlap narrower than this many of the canvas's 1920 units along either axis is only touching.
constexpr float SlightestOverlap = 6;

bool MeantToOverlap(const Node& node) {
    return node.FindInParents<Overlaps>() != nullptr;
}

bool Related(const Node& one, const Node& other) {
    if (one.IsWithin(other) || other.IsWithin(one)) return true;
    // The parts of one thing on the board, as a block's number and its slab.
    const Pooled* piece = one.FindInParents<Pooled>();
    return piece && piece == other.FindInParents<Pooled>();
}

/// Whether `item` lies over the whole screen, but for a sliver narrower than `slightest`.
bool CoversView(const DrawItem& item, float slightest) {
    const Rect view = Camera::View();
    const Rect seen = item.VisibleRect();
    return seen.Width() > view.Width() - slightest && seen.Height() > view.Height() - slightest;
}

/// The buttons a press would reach from `node`, each nearest first: a text on a slab belongs to the slab's button.
const Node* ButtonOf(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (each->TryGet<IPressHandler>() && each->TryGet<Control>()) return each;
    return nullptr;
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

std::vector<Overlap> Sight::Overlaps() const {
    std::vector<Mark> marks;
    for (const DrawItem& item : _items) {
        if (!IsVisible(item)) continue;
        const Node& node = item.visual->GetNode();
        if (MeantToOverlap(node)) continue;
        const Canvas* canvas = node.FindInParents<Canvas>();
        const Rect bounds = BoundsOf(item).Intersection(item.clip);
        if (bounds.IsEmpty()) continue;
        if (dynamic_cast<const Text*>(item.visual)) {
            marks.push_back({&item, bounds, Mark::Kind::Text, canvas});
        } else if (dynamic_cast<const Control*>(item.visual) && node.TryGet<IPressHandler>()) {
            marks.push_back({&item, bounds, Mark::Kind::Button, canvas});
        } else if (const auto* image = dynamic_cast<const Image*>(item.visual);
                   image && image->color.a * item.alpha >= FaintestCover) {
            marks.push_back({&item, bounds, Mark::Kind::Picture, canvas});
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.visual);
                   sprite && !canvas && sprite->color.a * item.alpha >= FaintestCover) {
            marks.push_back({&item, bounds, Mark::Kind::BoardPicture, canvas});
        }
    }

    const float slightest = Camera::View().Height() * SlightestOverlap / 1920;
    std::vector<Overlap> found;
    for (auto first = marks.begin(); first != marks.end(); ++first) {
        for (auto second = first + 1; second != marks.end(); ++second) {
            using enum Mark::Kind;
            // A picture counts only over a text drawn before it; a button is its own picture.
            if (first->kind == Picture || (second->kind == Picture && first->kind != Text)) continue;
            // On the board a sprite counts with the text of another thing, drawn before it or after.
            if ((first->kind == BoardPicture || second->kind == BoardPicture) && first->kind != Text &&
                second->kind != Text)
                continue;
            // The board and the interface over it share the camera's world, so their places compare as they are
            // seen; two interfaces are each other's business only within one canvas.
            if (first->canvas != second->canvas && first->canvas && second->canvas) continue;
            // The board under a popup's or a lesson's backdrop is dimmed, not crowded.
            if (!first->canvas && second->canvas && CoversView(*second->item, slightest)) continue;
            const Node& one = first->item->visual->GetNode();
            const Node& other = second->item->visual->GetNode();
            if (Related(one, other)) continue;
            // Two parts of one button, such as its label and its icon, are the button's own affair.
            const Node* button = ButtonOf(one);
            if (button && button == ButtonOf(other)) continue;
            const Rect shared = first->bounds.Intersection(second->bounds);
            // What lies wholly on a button drawn before it is on a slab or a backdrop that takes taps.
            if (first->kind == Button && shared == second->bounds) continue;
            // A page or a panel over the whole of the first hides it, and the second is on that page.
            if (HiddenUnder(one, first->bounds, other)) continue;
            if (shared.Width() < slightest || shared.Height() < slightest) continue;
            found.push_back({&one, &other});
        }
    }
    return found;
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

const Node* Sight::HiddenUnder(const Node& node, const Rect& bounds, const Node& except) const {
    for (const DrawItem& item : std::views::reverse(_items)) {
        const Node& hit = item.visual->GetNode();
        if (&hit == &node) break;
        if (hit.IsWithin(node) || hit.IsWithin(except) || !IsVisible(item)) continue;
        if (item.VisibleRect().Intersection(bounds) != bounds) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(item.visual);
        const bool opaque =
            graphic && !dynamic_cast<const Text*>(graphic) && graphic->color.a * item.alpha >= FaintestCover;
        if (opaque || (item.blocksRaycasts && item.visual->CatchesPointer())) return &hit;
    }
    return nullptr;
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
