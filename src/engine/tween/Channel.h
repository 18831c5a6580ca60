#pragma once

namespace Orvane {

class Node;
class Sprite;

/// One number of a node's placement or look, as animations see it. Alpha is that of the node's CanvasGroup, or else of
/// its Graphic; the position is the anchored one.
enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Width, Height, Alpha, Red, Green, Blue, Fill, Active };

/// Both throw MissingObjectError when the node lacks the component that has the channel. A node with nothing to fade
/// is given a CanvasGroup.
float ReadChannel(Node& node, Channel channel);
void WriteChannel(Node& node, Channel channel, float value);

/// The sprite of the node's Image or SpriteRenderer.
Sprite& SpriteOf(const Node& node);

/// `value` taken as relative to `rest`: position and rotation add to it, scale multiplies it, the others replace it.
float FromRest(Channel channel, float rest, float value);

}  // namespace Orvane
