/*
 * Adds the golden aim and a preview of the whole streak's bonuses to the boost selection popup.
 * Whether the golden aim is available is settled once, as the popup opens, and handed to the
 * shared game data when the player confirms. The base class drives the rest and calls the
 * overrides for the bonus row, the stage and the boost introductions.
 */
#include "popups/play/CustomPlayController.h"

#include "engine/core/ScopeExit.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "popups/result/StageInfoButtonView.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/SerialWinCalculator.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

namespace UserInfo = GameService::UserInfo;

constexpr int GoldenAimItem = 49999;
constexpr int FullStreak = 3;
constexpr int FirstLevelWithoutHint = 6;

}  // namespace

ORVANE_COMPONENT(CustomPopupView, UIPlaySelectBoostPopupView, objGoldenaimTag, objFinger, unearnedAlpha)

void CustomPlayController::Initialize(PopupView& popupView) {
    // The base already calls CreateSerialWinBonusItem and ShowStage from here, so those overrides
    // must not rely on _goldenaim, which is set only afterwards.
    UIPlaySelectBoostPopupController::Initialize(popupView);
    _goldenaim = AvailableGoldenaim();
    const auto& view = GetView<CustomPopupView>();
    view.objGoldenaimTag->SetActive(_goldenaim != Goldenaim::None);
    view.objFinger->SetActive(UserInfo::StageLevel() < FirstLevelWithoutHint);
}

CustomPlayController::Goldenaim CustomPlayController::AvailableGoldenaim() {
    const bool unlocked = UserInfo::StageLevel() >= CommonStaticValue::Value(CommonKey::LEVEL_UNLOCK_GOLDEN_AIM);
    // The preference counts as switched on until something stores 0 or less.
    if (!unlocked || Prefs::GetInt("Goldenaim", 1) <= 0) return Goldenaim::None;
    // Tested before the amount, so a player with this buff gets the golden aim without owning the
    // item.
    if (BuffUtils::CheckValid(EBuff::RemoveAds)) return Goldenaim::Adfree;
    return ItemController::Amount(GoldenAimItem) > 0 ? Goldenaim::Use : Goldenaim::None;
}

void CustomPlayController::OnClickOkay() {
    DataManager& data = Managers::Data();
    data.IsGoldenAim = _goldenaim != Goldenaim::None;
    // True only when the golden aim comes from the item and exactly one is left; with two left, or
    // under the buff, it stays false.
    data.GoldenaimTrigger = _goldenaim == Goldenaim::Use && ItemController::Amount(GoldenAimItem) == 1;
    // Stored the other way round: 0 means that the golden aim is on.
    Prefs::SetInt("GoldenaimOption", data.IsGoldenAim ? 0 : 1);
    // Comes last because it starts the task that can close the popup, and the flags have to be in
    // place by then.
    PlayPopupController::OnClickOkay();
}

void CustomPlayController::CreateSerialWinBonusItem() {
    for (int i = 0; const ItemData& item : SerialWinCalculator::CalculateSerialWinBonusItem(FullStreak)) {
        // The icons are those of a full streak. With a streak of 1, the first keeps its opacity
        // and the ones after it are faded.
        Node& icon = AddBonusIcon(item);
        // Faded, as what is still to be won; the amount stays readable.
        if (i++ >= UserInfo::WinStreak())
            for (Image* image : icon.FindAllInChildren<Image>())
                image->SetAlpha(GetView<CustomPopupView>().unearnedAlpha);
    }
}

void CustomPlayController::ShowStage() {
    auto& view = GetView<CustomPopupView>();
    view.SetTitle(Localize("StageEntrance_Title", UserInfo::StageLevel()));

    const auto& stages = Tables().StageInfo;
    const int level = GameService::IsActiveInfinityMode() ? UserInfo::InfinityStageLevel() : UserInfo::StageLevel();
    view.stageInfoButtonView->SettingStageInfo(
        stages.At(level > stages.Count() ? level % stages.Count() + 1 : level).Difficulty);
}

Task<> CustomPlayController::IntroduceBoost(std::shared_ptr<UIToggleItemIndicatorController> toggle, float delay) {
    Prefs::SetInt(AndroidBackButtonManager::TutorialingKey, 1);
    // Clears the key however the coroutine ends, even if it is destroyed while the introduction
    // waits.
    const ScopeExit freeBackKey([] { Prefs::SetInt(AndroidBackButtonManager::TutorialingKey, 0); });
    co_await UIPlaySelectBoostPopupController::IntroduceBoost(std::move(toggle), delay);
}

}  // namespace Orvane::UI
