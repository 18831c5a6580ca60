#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"

namespace Orvane {
class Animator;
class Image;
}  // namespace Orvane

namespace Orvane::UI {

/// The speech bubble over the mascot's head. It is silent until it is started.
class UIBuddyEmoji : public Component {
public:
    /// After a pause, shows one of the level's idle emojis every few seconds, unless they show already.
    void Restart();
    void SwitchOff();
    /// Shows the level's growth emoji, and then the idle ones.
    void ActiveGrowthEmoji();

    void Describe(Fields& fields) override;

private:
    Task<> RestartAfterPause();
    void StartIdleEmoji();
    Task<> IdleLoop();
    Task<> AfterGrowthEmoji();
    void Pop(std::string_view emoji);

    Handle<Image> _emojiSprite;
    Handle<Animator> _bubble;
    std::string _emojiActiveSoundString;
    int _prevEmojiIndex = 0;
    bool _isStopEmoji = true;
    bool _isActiveGrowthEmoji = false;
    TaskId _idleLoop{}, _pendingRestart{}, _growth{};
    RandomSource _chance{Random::Source()};
};

/// The root of one form of the mascot.
class UIBuddyBody : public Component {
public:
    Handle<UIBuddyEmoji> emoji;
    Handle<Node> mouth;
    /// Its size is that of the head.
    Handle<Node> head;

    void ActiveYum();
    // These two end at once when the body goes out of play.
    /// Finishes its mouthful, and then gathers itself up for the next form.
    Task<> ActiveGrowUp(std::string sound);
    /// Bursts out as the new form.
    Task<> ActiveGrowUpDone();

    /// Over the head, by the head's size: the same place on screen for every size of form.
    void PlaceEmoji();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<Animator> _buddyAnimator;
    OptionalHandle<Node> _buddyTextBoxObj;
};

/// Shows the form that goes with the mascot's level.
class UIBuddyObjController : public Component {
public:
    /// Which of `count` forms a level has. A cycle of `levelsPerCycle` levels begins with the egg, which is the first
    /// form of the last group.
    static int FormIndex(int level, int count, int levelsPerCycle, int formsPerGroup);

    /// Empty while there is no form to show.
    Handle<UIBuddyBody> Body() const { return _body; }
    void GenerateBuddyObj();
    /// After a level-up: brings the new form on with its animation.
    Task<> RefreshBuddyObjController();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { GenerateBuddyObj(); }

    std::vector<Template> _buddyObjs;
    int _buddyTypeRepeatValue = 11;
    int _buddyObjRepeatValue = 10;
    Handle<UIBuddyBody> _body;
};

}  // namespace Orvane::UI
