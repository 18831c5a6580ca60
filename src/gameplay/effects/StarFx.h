#pragma once

#include "engine/scene/Node.h"

namespace Orvane {

/// The star that flies from the clear banner to the slot that it has earned.
class StarFx : public Component {
public:
    /// `index` is the slot, from 0 to 2.
    void Play(int index);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetActiveFalse(); }
    void SetActiveFalse();
    Task<> Fly(Vec2 target);

    Handle<Node> _clearAnim;
    Handle<Node> _star;  ///< The parent of the slots.
    Handle<Node> _trail, _blink;
    float _duration = 0.5f;
    Task<> _flight;
};

}  // namespace Orvane
