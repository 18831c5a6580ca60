#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Animation.h"

namespace Orvane {

class Node;

/// An animation bound to the nodes it moves. It remembers how each was at rest, so that one file serves nodes of any
/// place and size. A value that somebody else sets meanwhile (a layout, say) becomes the new rest.
class Pose {
public:
    /// Throws AssetError when `root` lacks a node that the animation names.
    Pose(const Animation& animation, Node& root);

    /// Shows `state`, and puts back to rest whatever it does not move.
    void Enter(const Animation::State& state, float time);
    void Show(const Animation::State& state, float time);
    void Rest();

private:
    struct Number {
        void Set(float value);
        void Release();

        Handle<Node> node;
        Channel channel;
        /// False for the root's own switch: once an animation has turned it off, only the game turns it on.
        bool returnsToRest;
        float rest = 0;
        std::optional<float> shown;
    };

    struct Picture {
        void Set(Sprite sprite);
        void Release();

        Handle<Node> node;
        Sprite rest;
        std::optional<Sprite> shown;
    };

    std::vector<Number> _numbers;
    std::vector<Picture> _pictures;
};

}  // namespace Orvane
