/*
 * Reads clips from a template element and applies their tracks to objects. ClipSet reads each
 * child through ReadClip, which hands tracks and events to ReadTrack and ReadEvent. Names of
 * targets and calls are gathered in the set's lists, and the clips keep only indices into them. At
 * play time Track::Apply finds the two keys around a time, blends them and writes the result to
 * one property.
 */
#include "engine/anim/Clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace solvanta {
namespace {

using platform::XmlNode;
using Property = Track::Property;

// Returns the position of the name and appends it if it is new, so equal names share one index.
size_t IndexIn(std::vector<std::string>& names, const std::string& name) {
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) names.push_back(name);
    return index;
}

// An attribute that is absent gives no index and adds nothing to the list.
std::optional<size_t> IndexIn(std::vector<std::string>& names, const std::string* name) {
    return name ? std::optional(IndexIn(names, *name)) : std::nullopt;
}

void Expect(const XmlNode& element, std::string_view name,
            std::initializer_list<std::string_view> attributes) {
    // ParseChoice is used here only for its check; the index it returns is dropped.
    ParseChoice(element.name, {name});
    for (const platform::XmlAttribute& attribute : element.attributes)
        ParseChoice(attribute.name, attributes);
}

Track::Key ReadKey(std::string_view text, Property property, const Binder& bind) {
    std::vector<std::string_view> words = Split(text, ": \t\r\n");
    if (words.size() < 2) throw AssetError(fmt::format("\"{}\" is not time: value", text));

    Track::Key key;
    key.time = Parse<float>(words[0]);
    // The last word is an ease only if a value comes before it. In a key of two words, such as
    // "0:true", it is the value.
    if (words.size() > 2 && std::isalpha(static_cast<unsigned char>(words.back()[0]))) {
        key.ease = Parse<Ease>(words.back());
        words.pop_back();
    }
    switch (property) {
        case Property::Color: key.color = Parse<Color>(words[1]); break;
        case Property::Sprite: key.sprite = bind.ResolveSprite(words[1]); break;
        case Property::Active:
            // Stored as 1 or 0, which Apply compares with 0.
            key.numbers.x = words[1] == "1" || (words[1] != "0" && Parse<bool>(words[1]));
            break;
        // A single value fills both numbers: "0.5:10" gives {10, 10} and "0.5:10 20" gives {10,
        // 20}.
        default: key.numbers = {Parse<float>(words[1]), Parse<float>(words.back())};
    }
    return key;
}

Track ReadTrack(const XmlNode& element, ClipSet& set, const Binder& bind) {
    Expect(element, "Track", {"target", "property", "keys"});
    // The index of the word becomes the enum value, so this list must keep the order of
    // Track::Property: "pos" is 2, as is Position.
    const auto property = static_cast<Property>(ParseChoice(
        element.Get("property"), {"x", "y", "pos", "scale", "scaleX", "scaleY", "rotation", "alpha", "width",
                                  "height", "size", "color", "fill", "active", "sprite"}));
    Track track{IndexIn(set.targets, element.Get("target", ".")), property, {}};
    const std::string keys = element.Get("keys");
    for (std::string_view key : Split(keys, "|")) track.keys.push_back(ReadKey(key, property, bind));
    // Apply and ReadClip rely on at least one key, and the search in Apply on their order. Equal
    // times are allowed and make a jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        throw AssetError(fmt::format("\"{}\" is not a list of keys in order of time", keys));
    }
    return track;
}

Clip::Event ReadEvent(const XmlNode& element, ClipSet& set) {
    Expect(element, "Event", {"time", "sound", "emit", "call"});
    const std::string sound = element.Get("sound");
    // An unknown sound is only logged; the event is kept with its name.
    if (!sound.empty() && !AudioController::Exists(sound)) Log::Missing("sound", sound);
    return {Parse<float>(element.Get("time", "0")), sound, IndexIn(set.targets, element.Find("emit")),
            IndexIn(set.calls, element.Find("call"))};
}

Clip ReadClip(const XmlNode& element, ClipSet& set, const Binder& bind) {
    Expect(element, "Clip", {"name", "flag", "next", "length", "loop", "onEnd"});
    Clip clip{element.Get("name"), element.Get("flag"), element.Get("next")};
    clip.loop = Parse<bool>(element.Get("loop", "false"));
    clip.onEnd = IndexIn(set.calls, element.Find("onEnd"));
    for (const XmlNode& child : element.children) {
        // Appends the child and yields the time of the event or of the track's last key. Whatever
        // is not an Event is read as a Track, where Expect checks its name.
        const float end = child.name == "Event"
                              ? clip.events.emplace_back(ReadEvent(child, set)).time
                              : clip.tracks.emplace_back(ReadTrack(child, set, bind)).keys.back().time;
        clip.length = std::max(clip.length, end);
    }
    // A given length wins even when it is shorter than the last key or event, which playback then
    // does not reach.
    if (const std::string* length = element.Find("length")) clip.length = Parse<float>(*length);
    return clip;
}

}  // namespace

ClipSet::ClipSet(const Binder& bind) {
    // Needs a bind that has an element; Animator::Bind returns early without one.
    for (const XmlNode& element : bind.Element()->children) {
        // A template that uses another may replace one of its clips.
        std::erase_if(clips, [&](const Clip& clip) { return clip.name == element.Get("name"); });
        // Names gathered for a replaced clip stay in the lists, so the indices held by the other
        // clips remain right.
        clips.push_back(ReadClip(element, *this, bind));
    }
}

void Track::Apply(Object& object, float time) const {
    // The first key later than the time. Before the first key or after the last, both ends are the
    // same key and its value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? from : *next;
    // Keys at 0 and 2 with values 10 and 30 give, at time 0.5 and linear, t = 0.25 and the value
    // 15. The divisor is above 0 because the next key is later than the time and the previous one
    // is not.
    const float t = &from == &to ? 0 : Eased(to.ease, (time - from.time) / (to.time - from.time));
    const Vec2 value = Lerp(from.numbers, to.numbers, t);

    switch (property) {
        case Property::X: object.position.x = value.x; break;
        case Property::Y: object.position.y = value.x; break;
        case Property::Position: object.position = value; break;
        case Property::Scale: object.scale = value; break;
        case Property::ScaleX: object.scale.x = value.x; break;
        case Property::ScaleY: object.scale.y = value.x; break;
        case Property::Rotation: object.rotation = value.x; break;
        case Property::Alpha: object.alpha = value.x; break;
        case Property::Width: object.SetSize({value.x, object.Size().y}); break;
        case Property::Height: object.SetSize({object.Size().x, value.x}); break;
        case Property::Size: object.SetSize(value); break;
        case Property::Color: object.Get<Graphic>()->color = Lerp(from.color, to.color, t); break;
        case Property::Fill: object.Get<Image>()->fill = value.x; break;
        // Active and sprite do not blend: they keep the earlier key's value until the next key is
        // reached.
        case Property::Active: object.SetActive(from.numbers.x != 0); break;
        case Property::Sprite: object.Get<Image>()->sprite = from.sprite; break;
    }
}

}  // namespace solvanta
