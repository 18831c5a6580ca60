/*
 * Chooses or corrects the wording of popup texts from the player's level, the kind of run or the
 * text already there. Most of it happens once, at a component's start; BoxStarText waits a frame
 * for its text, and SerialWinMessageBtn acts on each click.
 */
#include "popups/PopupTextAids.h"

#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/sound/SoundManager.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {

ORVANE_REGISTER(AdPackText)
ORVANE_REGISTER(PausePopupExitText)
ORVANE_REGISTER(BoxStarText)
ORVANE_REGISTER(SerialWinMessageBtn)

void AdPackText::OnStart() {
    // The unlocking level itself no longer counts as early: if it were 10, level 9 would get the
    // plain text and level 10 the "_B" one.
    const bool early =
        GameService::UserInfo::StageLevel() < CommonStaticValue::Value(CommonKey::LEVEL_UNLOCK_GOLDEN_AIM);
    GetNode().Get<Text>().SetKey(early ? "AdFreePack_Desc" : "AdFreePack_Desc_B");
}

void PausePopupExitText::OnStart() {
    // The text is sought below the node and used unchecked, so the template must have one there.
    GetNode().FindInChildren<Text>()->SetKey(Managers::Data().IsInfinity ? "Endless_Save" : "Common_Giveup");
}

void BoxStarText::OnStart() {
    RunTask(Trim());
}

Task<> BoxStarText::Trim() {
    co_await NextFrame();
    auto& text = GetNode().Get<Text>();
    // A 1 in any place counts: "+1" and "+10" are hidden, while "+3" becomes "3".
    if (Strings::Contains(text.GetText(), "1")) {
        SetNodeActive(false);
        co_return;
    }
    text.SetText(Strings::Replace(text.GetText(), "+", ""));
}

void SerialWinMessageBtn::OnCreate() {
    // The level and the message are looked up at each click, not when the handler is connected.
    GetNode().Get<Button>().onClick.Connect(this, [] {
        ToastMessage::Message(Localize("Toast_Item_Locked", CommonStaticValue::GetLevelUnlockSerialWin()), false);
        SoundManager::Instance().PlayEffect("b_sfx_common_button_error");
    });
}

}  // namespace Orvane::UI
