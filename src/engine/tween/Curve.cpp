/*
 * Reads the key notation and evaluates the curves made from it. SplitKeys cuts the text into keys
 * and checks their order, leaving the values as text for Curve::Parse or another caller to
 * convert. Those values are views into the given text, which must outlive them.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/FieldValues.h"

namespace Orvane {
namespace {

constexpr std::string_view Spaces = " \t\r\n";

/// Cuts off the text up to the first of `separators`.
std::string_view Take(std::string_view& text, std::string_view separators) {
    const std::string_view head = text.substr(0, text.find_first_of(separators));
    // Drops the separator too, if there was one: "0.3:1" yields "0.3" and leaves "1". The minimum
    // keeps the last piece from cutting past the end.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

TextKey ParseKey(std::string_view text, Ease defaultEase) {
    if (text.find(':') == std::string_view::npos) return {0, text, defaultEase};
    // Braces evaluate from left to right, so the time is taken off before the value.
    TextKey key{ParseFieldAs<float>(Take(text, ":")), Take(text, ":"), defaultEase};
    if (text.empty()) return key;
    const auto ease = ParseEnum<Ease>(text);
    if (!ease) throw std::invalid_argument(fmt::format("'{}' is not an ease", text));
    key.ease = *ease;
    return key;
}

}  // namespace

std::vector<TextKey> SplitKeys(std::string_view text, Ease defaultEase) {
    std::vector<TextKey> keys;
    while (!text.empty()) {
        const std::string_view word = Take(text, Spaces);
        // Two separators in a row give an empty word.
        if (word.empty()) continue;
        const TextKey key = ParseKey(word, defaultEase);
        // The first key is held against 0, which rules out negative times. Equal times pass and
        // make a jump: "0:0 1:0 1:5" gives 5 at time 1.
        if (key.time < (keys.empty() ? 0 : keys.back().time))
            throw std::invalid_argument(fmt::format("the key '{}' goes back in time", word));
        keys.push_back(key);
    }
    if (keys.empty()) throw std::invalid_argument("there are no keys");
    return keys;
}

Curve Curve::Parse(std::string_view text, Ease defaultEase) {
    std::vector<Key> keys;
    for (const TextKey& key : SplitKeys(text, defaultEase))
        keys.push_back({key.time, ParseFieldAs<float>(key.value), key.ease});
    return Curve(std::move(keys));
}

void ParseField(std::string_view text, Curve& curve) {
    curve = Curve::Parse(text);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than `time`, so the division below never has a zero span.
    // Between linear keys 0:0 and 2:10, time 0.5 gives progress 0.25 and the value 2.5.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return std::lerp(previous.value, next->value, Orvane::Evaluate(next->ease, progress));
}

}  // namespace Orvane
