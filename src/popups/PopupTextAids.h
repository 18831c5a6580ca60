#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

// Components that word the texts and captions of the popups' templates.
namespace Orvane::UI {

/// Describes the no-ads pack in its node's text, with the golden aim once the player knows of it.
class AdPackText : public Component {
    void OnStart() override;
};

/// Captions the button that leaves a paused game: an endless run is saved, any other given up.
class PausePopupExitText : public Component {
    void OnStart() override;
};

/// Drops the plus from its node's text, and hides a text with a 1 in it.
class BoxStarText : public Component {
    void OnStart() override;
    /// A frame after the start, once the owner of the template has filled the text.
    Task<> Trim();
};

/// Makes its node's button tell at which level win streaks begin.
class SerialWinMessageBtn : public Component {
    void OnCreate() override;
};

}  // namespace Orvane::UI
