/*
 * Sprites are handles to art that `SpriteLibrary` owns. Names and groups are known at once, while
 * sizes and borders go through `Loaded`, which reads the file on first use.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace Orvane {

Sprite Sprite::Find(std::string_view name) {
    return SpriteLibrary::Get().Find(name);
}

Sprite Sprite::Get(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) Log::Fault(fmt::format("There is no sprite '{}'", name));
    return sprite;
}

std::vector<Sprite> Sprite::InGroup(std::string_view group) {
    return SpriteLibrary::Get().InGroup(group);
}

std::string Sprite::Name() const {
    return _art ? _art->name : "";
}

std::string Sprite::Group() const {
    return _art ? _art->group : "";
}

Vec2 Sprite::Size() const {
    // `Loaded` follows the pointer unchecked, so an empty sprite must be caught here.
    return _art ? SpriteLibrary::Loaded(*this).size : Vec2{};
}

Vec2 Sprite::WorldSize() const {
    const Vec2 size = Size();
    // A width of 200 at 100 per unit gives 2.
    return _art ? size / _art->perUnit : size;
}

Insets Sprite::Border() const {
    return _art ? SpriteLibrary::Loaded(*this).border : Insets{};
}

void ParseField(std::string_view text, Sprite& value) {
    // Assigned before the check, so a failed parse leaves no picture rather than the former one.
    value = Sprite::Find(text);
    if (!value && !text.empty()) throw std::invalid_argument(fmt::format("there is no sprite '{}'", text));
}

}  // namespace Orvane
