/*
 * Reads an animation's XML into states made of curves, sprite keys and events, and keeps one
 * shared result per name. Read gives each <state> its own StateReader, and all of them add to the
 * animation's common lists of properties and sprite nodes. A track refers to its target by index,
 * so states that move the same channel of the same node use the same index. Links between states
 * are checked at the end, when all names are known.
 */
#include "engine/tween/Animation.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Xml.h"
#include "engine/scene/FieldValues.h"

namespace Orvane {
namespace {

struct LoadedAnimations {
    std::map<std::string, std::shared_ptr<const Animation>> byName;
};

// A name that is listed twice drives two channels with the same keys: "scale" makes one track for
// ScaleX and one for ScaleY.
constexpr std::pair<std::string_view, Channel> NumberTracks[] = {{"x", Channel::X},
                                                                 {"y", Channel::Y},
                                                                 {"scale", Channel::ScaleX},
                                                                 {"scale", Channel::ScaleY},
                                                                 {"scale-x", Channel::ScaleX},
                                                                 {"scale-y", Channel::ScaleY},
                                                                 {"rotation", Channel::Rotation},
                                                                 {"size", Channel::Width},
                                                                 {"size", Channel::Height},
                                                                 {"width", Channel::Width},
                                                                 {"height", Channel::Height},
                                                                 {"alpha", Channel::Alpha},
                                                                 {"fill", Channel::Fill}};

// A "color" track is split into these three curves. Alpha is not among them, so the alpha of a
// colour given there is ignored; it has a track of its own.
constexpr std::pair<Channel, float Color::*> ColorParts[] = {
    {Channel::Red, &Color::r}, {Channel::Green, &Color::g}, {Channel::Blue, &Color::b}};

/// Runs `read`, blaming the attribute for what it throws.
template <class Reader>
void ReadAttribute(const XmlElement& element, std::string_view attribute, Reader read) {
    try {
        read();
    } catch (const std::exception& error) {
        element.Fail(fmt::format("{}: {}", attribute, error.what()));
    }
}

template <class T>
T ValueOr(const XmlElement& element, std::string_view attribute, T value) {
    // `value` comes in as the default and is parsed over. The default holds when the attribute is
    // absent; one that is written empty is still parsed.
    if (const std::string* text = element.Find(attribute))
        ReadAttribute(element, attribute, [&] { ParseField(*text, value); });
    return value;
}

/// Adds `value` if it is new.
template <class T>
std::size_t IndexIn(std::vector<T>& list, const T& value) {
    // When nothing is found the index equals the size, which is just where push_back puts the new
    // value. The lists grow at the end and are not reordered, so indices handed out earlier stay
    // valid.
    const std::size_t index = std::ranges::find(list, value) - list.begin();
    if (index == list.size()) list.push_back(value);
    return index;
}

/// Reads one <state>.
class StateReader {
public:
    // Good for one state, because Read moves `_state` out at the end. The animation is held by
    // reference and must outlive the reader.
    explicit StateReader(Animation& animation) : _animation(animation) {}

    Animation::State Read(const XmlElement& element) {
        _state.name = element.Get("name");
        // A state without a trigger of its own is triggered by its name.
        _state.trigger = ValueOr(element, "trigger", _state.name);
        _state.next = ValueOr<std::string>(element, "next", {});
        _state.loop = ValueOr(element, "loop", false);

        const Ease ease = ValueOr(element, "ease", Ease::Linear);
        // Attributes of the state that are not settings are tracks for the node "", the animator's
        // own. A misspelt setting is therefore taken for a track and fails as one.
        ReadTracks(element, "", ease, {"name", "trigger", "next", "loop", "length", "ease"});
        for (const XmlElement& child : element.children) {
            if (child.tag == "track") {
                // A <track> without an ease takes the state's, which in turn is linear by default.
                ReadTracks(child, ValueOr<std::string>(child, "node", {}), ValueOr(child, "ease", ease),
                           {"node", "ease"});
            } else if (child.tag == "event") {
                AddEvent(ValueOr(child, "at", 0.f), child.Get("name"));
            } else {
                child.Fail("a state holds only <track> and <event>");
            }
        }
        // `length` can extend a state but not cut it short, since Cover keeps the larger value:
        // with a last key at 0.5, a length of 0.3 leaves 0.5 and a length of 2 gives 2.
        Cover(ValueOr(element, "length", 0.f));
        // Switching its own node off ends an animator's frame, so that comes last.
        std::ranges::partition(_state.tracks, [&](const Animation::Track& track) {
            // False just for the Active channel of the node "", which moves that track to the
            // back. partition does not keep the order of the others.
            return _animation.properties[track.property] != Animation::Property{"", Channel::Active};
        });
        return std::move(_state);
    }

private:
    void ReadTracks(const XmlElement& element, const std::string& node, Ease ease,
                    std::initializer_list<std::string_view> settings) {
        for (const auto& [name, text] : element.attributes)
            if (std::ranges::find(settings, name) == settings.end())
                ReadAttribute(element, name, [&] { ReadTrack(node, name, SplitKeys(text, ease)); });
    }

    void ReadTrack(const std::string& node, std::string_view kind, const std::vector<TextKey>& keys) {
        // Relies on there being at least one key and on the last being the latest.
        Cover(keys.back().time);
        if (kind == "sprite") {
            auto& sprites = _state.spriteTracks.emplace_back(IndexIn(_animation.spriteNodes, node)).sprites;
            for (const TextKey& key : keys) sprites.emplace_back(key.time, ParseFieldAs<Sprite>(key.value));
        } else if (kind == "active") {
            // On and off are stored as the numbers 1 and 0, so that they fit a curve like the
            // rest.
            AddTrack(node, Channel::Active, keys, [](std::string_view text) { return ParseFieldAs<bool>(text); });
        } else if (kind == "color") {
            for (const auto& [channel, part] : ColorParts)
                AddTrack(node, channel, keys, [&](std::string_view text) { return ParseFieldAs<Color>(text).*part; });
        } else {
            // Several rows of the table can match, so the loop runs to its end. An unchanged count
            // means that none did, and ReadAttribute turns the exception into an error that names
            // the attribute.
            const std::size_t before = _state.tracks.size();
            for (const auto& [name, channel] : NumberTracks)
                if (name == kind) AddTrack(node, channel, keys, ParseFieldAs<float>);
            if (_state.tracks.size() == before) throw std::invalid_argument("there is no such track");
        }
    }

    void AddTrack(const std::string& node, Channel channel, const std::vector<TextKey>& keys,
                  const std::function<float(std::string_view)>& parse) {
        std::vector<Curve::Key> numbers;
        numbers.reserve(keys.size());
        // Active keys are always stepped, whatever ease was written, because there is nothing
        // between on and off to blend through.
        for (const TextKey& key : keys)
            numbers.push_back({key.time, parse(key.value), channel == Channel::Active ? Ease::Step : key.ease});
        // Node and channel together identify a property, so an equal pair from an earlier state is
        // reused.
        _state.tracks.push_back({IndexIn(_animation.properties, {node, channel}), Curve(std::move(numbers))});
    }

    void AddEvent(float time, const std::string& name) {
        // Keeps the events sorted by time whatever their order in the file. upper_bound puts a
        // newcomer behind those of equal time, so two events at 0.2 stay in the order they were
        // written.
        _state.events.insert(std::ranges::upper_bound(_state.events, time, {}, &Animation::Event::time), {time, name});
        Cover(time);
    }

    void Cover(float time) { _state.length = std::max(_state.length, time); }

    Animation& _animation;
    Animation::State _state;
};

Animation Read(const XmlElement& root) {
    Animation animation;
    for (const XmlElement& element : root.children) {
        if (element.tag != "state") element.Fail("an animation holds only <state>");
        // Compares with the states read so far, which is enough to catch the second of two equal
        // names.
        if (animation.Find(element.Get("name"))) element.Fail("there is a state of that name already");
        animation.states.push_back(StateReader(animation).Read(element));
    }
    // Must precede the default for `start`, which takes the front of the list.
    if (animation.states.empty()) root.Fail("there are no states");
    animation.start = ValueOr(root, "start", animation.states.front().name);
    animation.unscaled = ValueOr(root, "unscaled", false);

    const auto requireState = [&](const XmlElement& element, std::string_view attribute) {
        const std::string* name = element.Find(attribute);
        // An absent or empty attribute passes; a state's `next` is empty by default.
        if (name && !name->empty() && !animation.Find(*name))
            element.Fail(fmt::format("{}: there is no state '{}'", attribute, *name));
    };
    requireState(root, "start");
    // Done after all states are read, so that `next` can name a state further down.
    for (const XmlElement& element : root.children) requireState(element, "next");
    return animation;
}

}  // namespace

std::shared_ptr<const Animation> Animation::Load(const std::string& name) {
    // The reference into the map stays valid while the file is read, as std::map does not move its
    // entries. If reading throws, the entry stays null and the next Load tries again.
    auto& loaded = Global<LoadedAnimations>().byName[name];
    if (!loaded) loaded = std::make_shared<Animation>(Read(XmlElement::Load(fmt::format("animations/{}.xml", name))));
    return loaded;
}

const Animation::State* Animation::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    // Points into `states`, so the result is valid until that vector changes. Read adds states
    // between its calls and therefore just tests the pointer.
    return found == states.end() ? nullptr : &*found;
}

}  // namespace Orvane
