#include "engine/tween/Channel.h"

#include "engine/scene/Node.h"

namespace Orvane {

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
        default: break;
    }
    return 0;
}

void WriteChannel(Node& node, Channel channel, float value) {
    switch (channel) {
        case Channel::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Channel::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Channel::ScaleX: return node.SetScale({value, node.Scale().y});
        case Channel::ScaleY: return node.SetScale({node.Scale().x, value});
        case Channel::Rotation: return node.SetRotation(value);
        case Channel::Width: return node.SetSizeDelta({value, node.SizeDelta().y});
        case Channel::Height: return node.SetSizeDelta({node.SizeDelta().x, value});
        case Channel::Active: return node.SetActive(value != 0);
        default: break;
    }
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
