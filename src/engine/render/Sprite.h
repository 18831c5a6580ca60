#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane {

struct SpriteArt;

/// A picture from `assets/art/<group>/<name>.svg`. It is a cheap value, good until the engine ends; the file is read
/// when it is first needed. As a component's field it is given by its name.
class Sprite {
public:
    /// No picture; tests false.
    Sprite() = default;

    /// No picture when there is none of that name.
    static Sprite Find(std::string_view name);
    /// The same, but an unknown name is logged as a fault.
    static Sprite Get(std::string_view name);
    /// The sprites of one folder, sorted by name.
    static std::vector<Sprite> InGroup(std::string_view group);

    explicit operator bool() const { return _art != nullptr; }
    std::string Name() const;
    std::string Group() const;
    /// The native size, in canvas units.
    Vec2 Size() const;
    /// The native size on the board.
    Vec2 WorldSize() const;
    /// The margins that nine-slicing leaves unstretched, in canvas units.
    Insets Border() const;

    bool operator==(const Sprite&) const = default;

private:
    friend class SpriteLibrary;
    explicit Sprite(SpriteArt* art) : _art(art) {}

    SpriteArt* _art = nullptr;
};

/// An empty text is no picture; an unknown name is an error.
void ParseField(std::string_view text, Sprite& value);

}  // namespace Orvane
