/*
 * Applies an animation's values to its nodes and takes them back. Each Number and Picture keeps
 * the value at rest and the one last shown; a node that differs from the latter has been changed
 * by somebody else. Both lists follow the order of the animation's own, so the indices in its
 * tracks address them directly.
 */
#include "engine/tween/Pose.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/scene/Node.h"

namespace Orvane {
namespace {

Node& Resolve(Node& root, const std::string& name) {
    Node* node = name.empty() ? &root : root.Find(name);
    if (!node) throw AssetError(fmt::format("{} has no node '{}' for its animation to move", root.Path(), name));
    return *node;
}

}  // namespace

Pose::Pose(const Animation& animation, Node& root) {
    for (const auto& [node, channel] : animation.properties)
        _numbers.push_back({Resolve(root, node), channel, channel != Channel::Active || !node.empty()});
    for (const std::string& node : animation.spriteNodes) _pictures.push_back({Resolve(root, node)});
}

void Pose::Enter(const Animation::State& state, float time) {
    // Numbers that the new state moves too are not released, which keeps their rest and spares
    // them a write in between.
    for (std::size_t i = 0; i < _numbers.size(); ++i)
        if (std::ranges::count(state.tracks, i, &Animation::Track::property) == 0) _numbers[i].Release();
    // Must come before Show, or it would undo the sprites just set.
    for (Picture& picture : _pictures) picture.Release();
    Show(state, time);
}

void Pose::Show(const Animation::State& state, float time) {
    for (const auto& [node, sprites] : state.spriteTracks) {
        // Picks the last key at or before `time`, or the first when all are later. Each track
        // needs at least one key.
        const auto next = std::ranges::upper_bound(sprites, time, {}, &Animation::SpriteKey::time);
        _pictures[node].Set((next == sprites.begin() ? next : std::prev(next))->sprite);
    }
    for (const auto& [property, curve] : state.tracks) _numbers[property].Set(curve.Evaluate(time));
}

void Pose::Rest() {
    for (Number& number : _numbers) number.Release();
    for (Picture& picture : _pictures) picture.Release();
}

void Pose::Number::Set(float value) {
    if (!node) return;
    // On the first call `shown` is empty and so differs, which records the rest. Later, if 110 was
    // shown and a layout has set 200, then 200 becomes the rest, and a position value of 10 gives
    // 210.
    if (const float current = ReadChannel(*node, channel); current != shown) rest = current;
    shown = FromRest(channel, rest, value);
    WriteChannel(*node, channel, *shown);
}

void Pose::Number::Release() {
    // Emptied first, so a second release does nothing. The rest is written only if the node still
    // has the value last shown, which leaves other code's changes alone.
    const auto last = std::exchange(shown, std::nullopt);
    if (last && node && returnsToRest && ReadChannel(*node, channel) == last) WriteChannel(*node, channel, rest);
}

void Pose::Picture::Set(Sprite sprite) {
    if (!node) return;
    Sprite& current = SpriteOf(*node);
    if (current != shown) rest = current;
    // `current` refers to the node's own sprite, so this changes the node and remembers the sprite
    // in one go.
    shown = current = sprite;
}

void Pose::Picture::Release() {
    const auto last = std::exchange(shown, std::nullopt);
    if (last && node && SpriteOf(*node) == last) SpriteOf(*node) = rest;
}

}  // namespace Orvane
