#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"

namespace Orvane {

/// A number over time, given by keys. It holds its first value before the first key and its last after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  ///< Of the way to this key from the one before.
    };

    Curve() = default;
    /// `keys` are in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Reads `time:value[:Ease]` keys set apart by spaces, as in "0:0 0.2:1.1:OutQuad 0.3:1"; a bare value stands at
    /// time 0. Throws `std::invalid_argument` for anything else.
    static Curve Parse(std::string_view text, Ease defaultEase = Ease::Linear);

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

void ParseField(std::string_view text, Curve& curve);

/// A key whose value is still text.
struct TextKey {
    float time = 0;
    std::string_view value;
    Ease ease = Ease::Linear;
};

/// Splits the notation of `Curve::Parse` for values of any kind.
std::vector<TextKey> SplitKeys(std::string_view text, Ease defaultEase);

}  // namespace Orvane
