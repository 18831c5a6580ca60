/*
 * Shows one line about the last game in the lobby, chosen by a number left in the preferences.
 * OnCreate turns that number into a text key, or switches the node off if there is none. A shown
 * line clears the number and starts a timer, and the timer and a tap both end in Hide.
 */
#include "lobby/classic/ZVmanDialog.h"

#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"

namespace Orvane::UI {
namespace {

/// The board leaves an Outcome here or, after one of the first stages, the level that was reached.
constexpr std::string_view SelectorKey = "ZVmanDialog";
// Negative, so that they cannot collide with a level reached, which shares the same preference.
enum Outcome { Lost = -1, HardWon = -2, ChallengeWon = -3, EndlessBest = -4, EndlessOver = -5 };

constexpr float DisplaySeconds = 8;
constexpr float HideSeconds = 1;

std::string AnyOf(const std::vector<std::string>& keys) {
    return keys.empty() ? std::string() : keys[Random::Range(0, static_cast<int>(keys.size()))];
}

std::string LineKey(int selector) {
    const DataManager& data = Managers::Data();
    switch (selector) {
        case Lost: return AnyOf(data.LoseDialog);
        case HardWon: return AnyOf(data.HardDialog);
        case ChallengeWon: return AnyOf(data.ChallengeDialog);
        case EndlessBest: return AnyOf(data.InfinityBestDialog);
        case EndlessOver: return AnyOf(data.InfinityDialog);
        // A level without a line of its own yields an empty key, and so no bubble.
        default: return data.WinLvDialog.contains(selector) ? data.WinLvDialog.at(selector) : std::string();
    }
}

}  // namespace

ORVANE_COMPONENT(ZVmanDialog, Component, _text, _tailRt, _animator)

void ZVmanDialog::OnCreate() {
    const int selector = Prefs::GetInt(SelectorKey);
    const std::string key = LineKey(selector);
    if (key.empty()) return SetNodeActive(false);

    _text->SetKey(key);
    _tailRt->SetActive(selector != Lost);
    Prefs::SetInt(SelectorKey, 0);
    Tweens::Call(*this, DisplaySeconds, [this] { Hide(); });
}

void ZVmanDialog::Hide() {
    // A tap at 3 seconds switches the node off at 4; a timer call at 8 would find the flag set and
    // do nothing.
    if (std::exchange(_hiding, true)) return;
    _animator->SetTrigger("Disappear");
    Tweens::Call(*this, HideSeconds, [this] { SetNodeActive(false); });
}

}  // namespace Orvane::UI
