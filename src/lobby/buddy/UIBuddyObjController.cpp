/*
 * Puts the mascot's current form on the lobby page and runs its animations and emoji bubble. The
 * controller picks a template by level, replaces the old body with a new instance and, after a
 * level-up, starts the growth emoji and waits for the closing animation. The emoji part is a small
 * state machine of three routines (a pending restart, the growth emoji and the idle loop), kept
 * apart by two flags and their task ids. The level is read from the player's items at each step,
 * so it must be raised before RefreshBuddyObjController is called.
 */
#include "lobby/buddy/UIBuddyObjController.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "lobby/buddy/UIBuddyHelper.h"
#include "services/sound/SoundManager.h"
#include "services/tables/LobbyRows.h"

namespace Orvane::UI {
namespace {

constexpr float EmojiInterval = 6, GrowthEmojiSeconds = 3;
constexpr float BreathBeforeGrowing = 0.05f;

// False as well for an animator that is destroyed, inactive or in another state, so that a loop
// waiting on it ends when the body goes.
bool IsPlaying(const Handle<Animator>& animator, std::string_view state) {
    return animator && animator->IsActiveAndEnabled() && animator->CurrentState() == state &&
           animator->NormalizedTime() < 1;
}

}  // namespace

ORVANE_COMPONENT(UIBuddyEmoji, Component, _emojiSprite, _bubble, _emojiActiveSoundString)
ORVANE_COMPONENT(UIBuddyBody, Component, emoji, mouth, head, _buddyAnimator, _buddyTextBoxObj)
ORVANE_COMPONENT(UIBuddyObjController, Component, _buddyObjs, _buddyTypeRepeatValue, _buddyObjRepeatValue)

void UIBuddyEmoji::Restart() {
    // A repeated call begins the pause anew instead of leaving two restarts waiting.
    StopRoutine(_pendingRestart);
    _isStopEmoji = false;
    _pendingRestart = StartRoutine(RestartAfterPause());
}

Task<> UIBuddyEmoji::RestartAfterPause() {
    co_await Delay(EmojiInterval);
    if (!_isStopEmoji && !IsRoutineRunning(_idleLoop)) StartIdleEmoji();
}

void UIBuddyEmoji::SwitchOff() {
    _isStopEmoji = true;
    StopRoutine(_idleLoop);
    StopRoutine(_pendingRestart);
    _bubble->Stop();
}

/// A loop that runs already, or the growth emoji, goes on undisturbed.
void UIBuddyEmoji::StartIdleEmoji() {
    _isStopEmoji = false;
    if (IsRoutineRunning(_idleLoop) || _isActiveGrowthEmoji) return;
    _bubble->Stop();
    _idleLoop = StartRoutine(IdleLoop());
}

void UIBuddyEmoji::ActiveGrowthEmoji() {
    // The flag keeps StartIdleEmoji from starting the idle loop over the growth emoji, for
    // instance when a pending restart comes due meanwhile.
    _isActiveGrowthEmoji = true;
    StopRoutine(_idleLoop);
    if (const BuddyInfoData* row = UIBuddyHelper::CurrentRow()) Pop(row->Icon_Growth);
    StopRoutine(_growth);
    _growth = StartRoutine(AfterGrowthEmoji());
}

Task<> UIBuddyEmoji::AfterGrowthEmoji() {
    co_await Delay(GrowthEmojiSeconds);
    // Has to be cleared first, or StartIdleEmoji would return without starting the loop.
    _isActiveGrowthEmoji = false;
    StartIdleEmoji();
}

/// Never the same emoji twice in a row: a draw of the last one is drawn again on the next frame.
Task<> UIBuddyEmoji::IdleLoop() {
    for (;;) {
        // Read again on each turn, so that the loop follows a change of level.
        const BuddyInfoData* row = UIBuddyHelper::CurrentRow();
        const int count = row ? static_cast<int>(row->Icon_Idle.size()) : 0;
        // Without a row or icons the last index stands in for a draw. The test below then waits a
        // frame and looks again, and the empty list is never indexed.
        const int index = count > 0 ? _chance.Range(0, count) : _prevEmojiIndex;
        if (index == _prevEmojiIndex) {
            co_await NextFrame();
            continue;
        }
        _prevEmojiIndex = index;
        Pop(row->Icon_Idle[index]);
        co_await Delay(EmojiInterval);
    }
}

void UIBuddyEmoji::Pop(std::string_view emoji) {
    // A name without a sprite leaves the former picture in place; the bubble and the sound still
    // play.
    if (const Sprite sprite = Sprite::Find(emoji)) _emojiSprite->sprite = sprite;
    _bubble->Play("Pop");
    SoundManager::Instance().PlayEffect(_emojiActiveSoundString);
}

/// The greeting, each time the form is shown: at rest, with the speech box when the level has something to say.
void UIBuddyBody::OnEnable() {
    _buddyAnimator->Play("Buddy_Idle");
    if (!_buddyTextBoxObj) return;
    // Hidden first, so that the early return below leaves no box from the last showing.
    _buddyTextBoxObj->SetActive(false);
    const BuddyInfoData* row = UIBuddyHelper::CurrentRow();
    if (!row || row->Icon_Idle.empty()) return;
    const std::string& said = row->Icon_Idle[Random::Range(0, static_cast<int>(row->Icon_Idle.size()))];
    _buddyTextBoxObj->SetActive(!said.empty());
}

void UIBuddyBody::PlaceEmoji() {
    const float scale = GetNode().Scale().x;
    const Vec2 headSize = head->Size(), headAt = head->LocalPosition();
    // Dividing by the scale cancels that of the body. A head 200 wide at scale 0.5 gives x = 100 /
    // 0.5 = 200, which is 100 again once scaled.
    emoji->GetNode().SetLocalPosition({headSize.x * 0.5f / scale, headSize.y * 0.7f / scale + 0.7f * headAt.y});
}

void UIBuddyBody::ActiveYum() {
    _buddyAnimator->Play("Buddy_Yum");
}

// The page awaits these two, and may replace the body meanwhile: past their first wait they use only the handle.
Task<> UIBuddyBody::ActiveGrowUp(std::string sound) {
    const Handle<Animator> animator = _buddyAnimator;
    while (IsPlaying(animator, "Buddy_Yum")) co_await NextFrame();
    co_await Delay(BreathBeforeGrowing);
    // The body may have been destroyed or hidden during the waits.
    if (!animator || !animator->IsActiveAndEnabled()) co_return;
    animator->Play("Buddy_GrowUp");
    SoundManager::Instance().PlayEffect(sound);
    while (IsPlaying(animator, "Buddy_GrowUp")) co_await NextFrame();
}

Task<> UIBuddyBody::ActiveGrowUpDone() {
    const Handle<Animator> animator = _buddyAnimator;
    animator->Play("Buddy_GrowUp_Done");
    while (IsPlaying(animator, "Buddy_GrowUp_Done")) {
        UIBuddyHelper::Vibrate();
        co_await NextFrame();
    }
}

int UIBuddyObjController::FormIndex(int level, int count, int levelsPerCycle, int formsPerGroup) {
    // Level 0, before the first greeting, shows the egg like level 1.
    level = std::max(level, 1);
    const int groups = count / formsPerGroup;
    // With 20 forms, 11 levels a cycle and 10 forms a group there are 2 groups. Levels 1 and 12
    // give form 10, levels 2 to 11 give 0 to 9, levels 13 to 21 give 11 to 19, and from level 22
    // on it stays at 19. `count` must be at least 1, which GenerateBuddyObj ensures.
    if (level >= count + groups) return count - 1;
    return std::clamp(level % levelsPerCycle == 1 ? formsPerGroup * (groups - 1) : level - 2, 0, count - 1);
}

void UIBuddyObjController::GenerateBuddyObj() {
    if (_buddyObjs.empty()) return Log::Error("[Buddy]Empty Buddy Objs");
    if (_body) _body->GetNode().Destroy();
    const int index = FormIndex(UIBuddyHelper::GetUserBuddyLevel(), static_cast<int>(_buddyObjs.size()),
                                _buddyTypeRepeatValue, _buddyObjRepeatValue);
    _body = &_buddyObjs[index].Instantiate<UIBuddyBody>(&GetNode());
    _body->PlaceEmoji();
}

Task<> UIBuddyObjController::RefreshBuddyObjController() {
    if (!IsActiveAndEnabled()) co_return;
    GenerateBuddyObj();
    if (!_body) co_return;
    _body->emoji->ActiveGrowthEmoji();
    co_await _body->ActiveGrowUpDone();
}

}  // namespace Orvane::UI
