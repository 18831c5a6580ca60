/*
 * Maps each channel to the place in a node or its components where the number is kept. Placement
 * and the active switch go through the node's own accessors; the rest go through LookOf, whose
 * reference serves both reading and writing. A channel without a case of its own ends up as alpha,
 * so a new one needs its case in both ReadChannel and WriteChannel, or in LookOf.
 */
#include "engine/tween/Channel.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Orvane {
namespace {

// The group is looked for first, so it wins over a Graphic on the same node. With neither, even a
// read adds a group, which later calls then find.
float& AlphaOf(Node& node) {
    if (auto* group = node.TryGet<CanvasGroup>()) return group->alpha;
    if (auto* graphic = node.TryGet<Graphic>()) return graphic->color.a;
    return node.Add<CanvasGroup>().alpha;
}

/// Where a channel that is no part of the placement is kept.
float& LookOf(Node& node, Channel channel) {
    switch (channel) {
        case Channel::Red: return node.Get<Graphic>().color.r;
        case Channel::Green: return node.Get<Graphic>().color.g;
        case Channel::Blue: return node.Get<Graphic>().color.b;
        case Channel::Fill: return node.Get<Image>().fillAmount;
        default: return AlphaOf(node);
    }
}

}  // namespace

float ReadChannel(Node& node, Channel channel) {
    switch (channel) {
        case Channel::X: return node.AnchoredPosition().x;
        case Channel::Y: return node.AnchoredPosition().y;
        case Channel::ScaleX: return node.Scale().x;
        case Channel::ScaleY: return node.Scale().y;
        case Channel::Rotation: return node.Rotation();
        case Channel::Width: return node.SizeDelta().x;
        case Channel::Height: return node.SizeDelta().y;
        case Channel::Active: return node.IsActive();
        default: return LookOf(node, channel);
    }
}

void WriteChannel(Node& node, Channel channel, float value) {
    switch (channel) {
        // The other axis is read back and written unchanged, so that separate tracks can move X
        // and Y in the same frame.
        case Channel::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Channel::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Channel::ScaleX: return node.SetScale({value, node.Scale().y});
        case Channel::ScaleY: return node.SetScale({node.Scale().x, value});
        case Channel::Rotation: return node.SetRotation(value);
        case Channel::Width: return node.SetSizeDelta({value, node.SizeDelta().y});
        case Channel::Height: return node.SetSizeDelta({node.SizeDelta().x, value});
        // Anything but 0 switches the node on, so a linear curve from 0 to 1 does so just after
        // its start.
        case Channel::Active: return node.SetActive(value != 0);
        default: LookOf(node, channel) = value;
    }
}

Sprite& SpriteOf(const Node& node) {
    auto* renderer = node.TryGet<SpriteRenderer>();
    return renderer ? renderer->sprite : node.Get<Image>().sprite;
}

float FromRest(Channel channel, float rest, float value) {
    switch (channel) {
        case Channel::X:
        case Channel::Y:
        case Channel::Rotation: return rest + value;
        case Channel::ScaleX:
        case Channel::ScaleY: return rest * value;
        default: return value;
    }
}

}  // namespace Orvane
