/*
 * Runs the golden aim popup, which either counts uses that are granted and spent or shows a plain
 * on/off switch. SetMain picks the mode and draws the popup through RefreshUI. RefreshUI derives
 * the buttons from the mode, the RemoveAds buff, the uses held and the stage level. The free
 * button and a watched advertisement both go through GrantUses and then RefreshUI, so the popup
 * follows the new count.
 */
#include "lobby/balls/UIGoldenaimPopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "monetisation/ads/AdController.h"
#include "platform/Preferences.h"
#include "popups/shop/UIItemBuyPopupController.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/TouchBlock.h"

namespace Orvane::UI {
namespace {

int UsesPerGrant() {
    return CommonStaticValue::Value("GOLDEN_AIM_COUNT");
}

// The item count changes at once, while the save is started and not waited for, so callers can
// redraw straight after this returns.
void GrantUses() {
    ItemModelFactory::CreateOrGet(GoldenAim::ItemId)->Add(UsesPerGrant());
    GameService::SaveItemDataOnly().Detach();
}

}  // namespace

bool GoldenAim::IsSwitchedOn(bool main) {
    const int value = Prefs::GetInt(SwitchKey(main), 1);
    return main ? value > 0 : value != 0;
}

int GoldenAim::UnlockLevel() {
    return CommonStaticValue::Value("LEVEL_UNLOCK_GOLDEN_AIM");
}

ORVANE_COMPONENT(UIGoldenaimPopupView, PopupView, _btnAd, _btnFree, _btnPurchase, _btnToggle, _textApplied)

void UIGoldenaimPopupView::OnCreate() {
    PopupView::OnCreate();
    _btnAd->onClick.Connect(this, [this] { RunTask(WatchAd()); });
    _btnPurchase->onClick.Connect(this, [this] { RunTask(OfferPack()); });
    _btnToggle->onValueChanged.Connect(this,
                                       [this](bool on) { Prefs::SetInt(GoldenAim::SwitchKey(_main), on ? 1 : 0); });
    _btnFree->onClick.Connect(this, [this] {
        GrantUses();
        RefreshUI();
    });
}

void UIGoldenaimPopupView::SetMain(bool isMain) {
    _main = isMain;
    RefreshUI();
}

void UIGoldenaimPopupView::RefreshUI() {
    // Uses count only for the stages and only without the RemoveAds buff; otherwise the switch is
    // the one control left.
    const bool counted = _main && !BuffUtils::CheckValid(EBuff::RemoveAds);
    const std::int64_t uses = ItemController::Amount(GoldenAim::ItemId);
    const bool justUnlocked = GameService::UserInfo::StageLevel() == GoldenAim::UnlockLevel();

    _btnToggle->SetNodeActive(!counted);
    _btnPurchase->SetNodeActive(counted);
    // With no uses left, one of these two buttons shows. If the unlock level is 8, a player at
    // stage level 8 gets the free grant and one at level 9 gets the advertisement.
    _btnFree->SetNodeActive(counted && uses <= 0 && justUnlocked);
    _btnAd->SetNodeActive(counted && uses <= 0 && !justUnlocked);
    _textApplied->GetNode().Parent()->SetActive(counted && uses > 0);

    // Set without notifying, because this only mirrors the stored preference and must not run the
    // handler that writes it.
    _btnToggle->SetOnWithoutNotify(GoldenAim::IsSwitchedOn(_main));
    SetLabel(_btnFree, Localize("GoldenAim_Popup_Btn_FirstFree", UsesPerGrant()));
    SetLabel(_btnAd, Localize("GoldenAim_Popup_Btn_AD", UsesPerGrant()));
    _textApplied->SetText(Localize("GoldenAim_Popup_Btn_Count", uses));
}

Task<> UIGoldenaimPopupView::WatchAd() {
    const TouchBlock block;
    // A video that does not report success ends here with nothing granted.
    if (!co_await AdController::Get()->ShowRewardVideo(AdController::Placement)) co_return;
    GrantUses();
    RefreshUI();
}

Task<> UIGoldenaimPopupView::OfferPack() {
    co_await PopupController::CreatePopup<UIAdPackPopupController>()->AwaitResult();
    // The pack may have been bought in the popup, so its icons anywhere in the loaded scenes are
    // refreshed along with this view.
    for (const auto& root : Scenes::Roots())
        for (auto* icon : root->FindAllInChildren<UIRemoveAdsDoublePackIcon>()) icon->Refresh();
    RefreshUI();
}

}  // namespace Orvane::UI
