#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {
class Animator;
class SoundPlayer;
}  // namespace Orvane

namespace Orvane::UI {

/// The root of a reward box's template.
class ItemBox : public Component {
public:
    enum class State { Idle, Show, Open };

    Handle<Animator> boxAnim;
    OptionalHandle<SoundPlayer> soundOpenBox;
    OptionalHandle<SoundPlayer> soundAppearingBox;
    /// Raised at the moment of the Open animation at which the box bursts.
    Signal<> OnBoxOpenEvent;

    void ChangeState(State state);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};
ORVANE_ENUM(ItemBox::State, Idle, Show, Open)

}  // namespace Orvane::UI
