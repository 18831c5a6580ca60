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

bool IsPlaying(const Handle<Animator>& animator, std::string_view state) {
    return animator && animator->IsActiveAndEnabled() && animator->CurrentState() == state &&
           animator->NormalizedTime() < 1;
}

}  // namespace

ORVANE_COMPONENT(UIBuddyEmoji, Component, _emojiSprite, _bubble, _emojiActiveSoundString)
ORVANE_COMPONENT(UIBuddyBody, Component, emoji, mouth, _buddyAnimator)
ORVANE_COMPONENT(UIBuddyObjController, Component, _buddyObjs, _buddyTypeRepeatValue, _buddyObjRepeatValue)

void UIBuddyEmoji::Restart() {
    StopAllRoutines();
    StartRoutine(Idle(EmojiInterval));
}

void UIBuddyEmoji::SwitchOff() {
    StopAllRoutines();
    _bubble->Stop();
}

void UIBuddyEmoji::ActiveGrowthEmoji() {
    StopAllRoutines();
    if (const BuddyInfoData* row = UIBuddyHelper::CurrentRow()) Pop(row->Icon_Growth);
    StartRoutine(Idle(GrowthEmojiSeconds));
}

Task<> UIBuddyEmoji::Idle(float firstPause) {
    for (co_await Delay(firstPause);; co_await Delay(EmojiInterval)) {
        const BuddyInfoData* row = UIBuddyHelper::CurrentRow();
        const int count = row ? static_cast<int>(row->Icon_Idle.size()) : 0;
        if (count < 2) continue;
        // Any but the last one.
        _prevEmojiIndex = (_prevEmojiIndex + _chance.Range(1, count)) % count;
        Pop(row->Icon_Idle[_prevEmojiIndex]);
    }
}

void UIBuddyEmoji::Pop(std::string_view emoji) {
    if (const Sprite sprite = Sprite::Find(emoji)) _emojiSprite->sprite = sprite;
    _bubble->Play("Pop");
    SoundManager::Instance().PlayEffect(_emojiActiveSoundString);
}

void UIBuddyBody::ActiveYum() {
    _buddyAnimator->Play("Buddy_Yum");
}

// The page awaits these two, and may replace the body meanwhile: past their first wait they use only the handle.
Task<> UIBuddyBody::ActiveGrowUp(std::string sound) {
    const Handle<Animator> animator = _buddyAnimator;
    while (IsPlaying(animator, "Buddy_Yum")) co_await NextFrame();
    co_await Delay(BreathBeforeGrowing);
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
    level = std::max(level, 1);
    const int groups = count / formsPerGroup;
    if (level >= count + groups) return count - 1;
    return std::clamp(level % levelsPerCycle == 1 ? formsPerGroup * (groups - 1) : level - 2, 0, count - 1);
}

void UIBuddyObjController::GenerateBuddyObj() {
    if (_buddyObjs.empty()) return Log::Error("[Buddy]Empty Buddy Objs");
    if (_body) _body->GetNode().Destroy();
    const int index = FormIndex(UIBuddyHelper::GetUserBuddyLevel(), static_cast<int>(_buddyObjs.size()),
                                _buddyTypeRepeatValue, _buddyObjRepeatValue);
    _body = &_buddyObjs[index].Instantiate<UIBuddyBody>(&GetNode());
}

Task<> UIBuddyObjController::RefreshBuddyObjController() {
    if (!IsActiveAndEnabled()) co_return;
    GenerateBuddyObj();
    if (!_body) co_return;
    _body->emoji->ActiveGrowthEmoji();
    co_await _body->ActiveGrowUpDone();
}

}  // namespace Orvane::UI
