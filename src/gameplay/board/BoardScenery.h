#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Orvane {

/// What the game scene shows around the play. Reached as `GM::Inst().Scenery()`.
class BoardScenery : public Component {
public:
    /// Shows the background that belongs to a ball, if it has one.
    void ShowBackgroundOf(int ballId);
    /// Cheers an empty board; `final` when it wins the stage.
    void PlayAllClearAnim(bool final);
    void ShowAngel();
    /// Wakes the lessons.
    void ShowTutorial();

    void Describe(Fields& fields) override;

private:
    Handle<Node> _backgrounds;
    Handle<Node> _clearAnimations;
    Handle<Node> _angel;
    Handle<Node> _tutorial;
};

}  // namespace Orvane
