#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Channel.h"
#include "engine/tween/Curve.h"

namespace Orvane {

/// The contents of `assets/animations/<name>.xml`: states that an Animator can play. See docs/engine/animation.md.
struct Animation {
    /// A number that some state moves, on a descendant or, with no name, on the animator's own node.
    struct Property {
        std::string node;
        Channel channel;

        bool operator==(const Property&) const = default;
    };

    struct Track {
        std::size_t property;
        Curve curve;
    };

    struct Event {
        float time;
        std::string name;
    };

    struct SpriteKey {
        float time;
        Sprite sprite;
    };

    struct SpriteTrack {
        std::size_t spriteNode;
        std::vector<SpriteKey> sprites;
    };

    struct State {
        std::string name;
        std::string trigger;
        std::string next;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<SpriteTrack> spriteTracks;
        /// In order of time.
        std::vector<Event> events;
    };

    /// Each file is read once. Throws AssetError when it is missing or malformed.
    static std::shared_ptr<const Animation> Load(const std::string& name);

    const State* Find(std::string_view state) const;

    std::vector<Property> properties;
    /// The nodes whose sprite some state changes.
    std::vector<std::string> spriteNodes;
    std::vector<State> states;
    /// Empty when the animator starts at rest.
    std::string start;
    bool unscaled = false;
};

}  // namespace Orvane
