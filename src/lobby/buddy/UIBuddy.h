#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Orvane {
class Slider;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

class UIBuddyBezireCurves;
class UIBuddyObjController;

/// A button that acts from the moment it is pressed until it is let go.
class UIBuddyFeedButton : public Button {
public:
    Signal<> onDown, onUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

/// The lobby's page on which the mascot is fed with stars, grows, and gives a box for every level.
class UIBuddy : public Component {
public:
    /// Greets the mascot or feeds it once, and goes on feeding if no Release follows soon.
    void Press();
    void Release();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ++_pressId; }

    void CheckSnapScrollEvent(int snapIndex);
    void Refresh();
    Task<> FeedWhileHeld(int pressId);
    /// One feed; false when the mascot takes nothing.
    Task<bool> UseStarPoint();
    void CheckNextLevel();
    Task<> GrowUp(bool isGreeting);

    Handle<Node> _buddyPageObj, _levelLockObj, _feedIcon;
    Handle<Text> _levelLockText, _feedButtonText, _feedCountText, _textBuddyLevel;
    Handle<Button> _btnContentGuide;
    Handle<UIBuddyFeedButton> _buddyFeedButton;
    Handle<Slider> _buddyFeedCount;
    Handle<UIBuddyObjController> _buddyController;
    Handle<UIBuddyBezireCurves> _buddyBezireScript;
    std::string _buddyGrowUpSoundString;

    int _screenIndex = 0;
    /// Changes with every press and release, which is how a repetition learns that its press is over.
    int _pressId = 0;
    /// From the start of a level-up until its box has been put away.
    bool _isBlockFeedButton = false;
    /// From the decision to grow until the reward box opens, the button and the counter are away.
    bool _isGrowingUp = false;
};

}  // namespace Orvane::UI
