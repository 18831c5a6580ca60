#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Orvane {
class Slider;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The player's way to the next two kinds of special block. It hides once all have been met.
class NextBlock : public Component {
public:
    /// A kind of block, and the level at which it first appears.
    struct Debut {
        int id = 0;
        int level = 0;
    };
    /// The kinds are taken in pairs; a last one on its own has no middle.
    struct Window {
        int start = 1;
        std::optional<Debut> middle;
        Debut end;

        /// How far along `level` is, from 0 to 1.
        float Progress(int level) const;
    };

    static std::optional<Window> FindWindow(std::vector<Debut> debuts, int level);
    /// Where along the track the player's marker goes: at `progress`, unless that would put it on one of the block
    /// markers, when it keeps `clearance` from it, on the side where the player is, and stays on the track.
    static float PlayerPlace(float progress, const std::vector<float>& markers, float clearance);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ShowMarker(Node& marker, Debut debut, bool met);

    Handle<Slider> _slider;
    Handle<Node> _middleMarker, _endMarker, _playerMarker;
    Handle<Text> _textPlayerLevel;
    /// By the kind's id.
    std::vector<Sprite> _emblems;
};

}  // namespace Orvane::UI
