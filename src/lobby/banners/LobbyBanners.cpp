/*
 * Drives three lobby side buttons and the popups behind them. LobbyBanner turns a tap into the
 * subclass's Open, and the pass and golden aim banners await their popup there and then refresh,
 * since the player may have claimed or switched something. What they show is worked out afresh
 * from the player's data on each Refresh. The golden aim banner can also open its popup unasked,
 * through CheckPopup, when the lobby raises PopupAction.
 */
#include "lobby/banners/LobbyBanners.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/Managers.h"
#include "lobby/balls/BallCollecting.h"
#include "lobby/balls/UIGoldenaimPopup.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "lobby/pass/UIZVpassPopup.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CustomGameDataCenter.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {
namespace {

int AngelRewardLevel() {
    return CommonStaticValue::Value("NEWBIECARE_REWARD");
}

// Zero or negative once the reward level is reached, which is what hides the banner. With a reward
// at level 20, a player at level 17 has 3 left.
int AngelLevelsLeft() {
    return AngelRewardLevel() - GameService::UserInfo::StageLevel();
}

}  // namespace

ORVANE_COMPONENT(UI_ZVpass_Banner, Component, _itemIconView, _txt, _objGoal, _objComplete, _objEnd, _characterAni)
ORVANE_COMPONENT(UI_Goldenaim_Banner, Component, _objNum, _objUnlimited, _objFx, _txtCount, _isMain)
ORVANE_COMPONENT(UI_GuardianAngel_Banner, Component, _txtNum)

void LobbyBanner::OnCreate() {
    GetNode().Get<Button>().onClick.Connect(this, [this] { RunTask(Open()); });
}

void UI_ZVpass_Banner::OnStart() {
    LocalizationManager::Subscribe(this, [this](auto) { Refresh(); });
}

Task<> UI_ZVpass_Banner::Open() {
    const auto popup = PopupController::CreatePopup<UIZVpassPopupController>();
    // Uses the row found by the last Refresh, so the slots are built around the goal that the
    // banner shows.
    popup->GenerateRewardSlots(_passId);
    co_await popup->AwaitResult();
    Refresh();
}

void UI_ZVpass_Banner::Refresh() {
    // While its page is out of sight; coming back into sight refreshes it.
    if (!IsActiveAndEnabled()) return;
    const DataManager& data = Managers::Data();
    const EndlessPassRewardData* goal = nullptr;
    bool unclaimed = false;
    _passId = 1;
    // Stops at the first row above the best score, so it relies on rows in ascending order of
    // CondScore. With ids 1 to 3 at 100, 200 and 300 and a best score of 250, rows 1 and 2 are
    // checked for claims and row 3 becomes the goal. At 300 there is no goal and _passId ends as
    // 4.
    for (const EndlessPassRewardData& row : TableLoader<CustomGameDataCenter>::Table()->EndlessPassReward.Values()) {
        if (row.CondScore > data.BestScore) {
            goal = &row;
            _passId = row.Id;
            break;
        }
        unclaimed = unclaimed || !data.PassReward.contains(row.Id);
        _passId = row.Id + 1;
    }

    // An unclaimed reward takes precedence over the next goal, so exactly one of the three nodes
    // below is active.
    const bool underWay = goal && !unclaimed;
    _objComplete->SetActive(unclaimed);
    _objEnd->SetActive(!goal && !unclaimed);
    _objGoal->SetActive(underWay);
    _characterAni->Play(underWay ? "Pass_Character_ING" : "Pass_Character_Complete");
    // Past this point goal is not null, because underWay requires it.
    if (!underWay) return;
    _txt->SetText(std::to_string(goal->CondScore));
    ShowPassReward(*_itemIconView, *goal);
}

bool UI_Goldenaim_Banner::IsPackOfferLevel(int level, int firstLevel, int interval) {
    // With firstLevel 10 and interval 5 this holds at 10, 15 and 20 but not at 12. The interval is
    // tested before the remainder is taken, so 0 cannot divide and leaves only level 10.
    return level == firstLevel || (level > firstLevel && interval > 0 && (level - firstLevel) % interval == 0);
}

void UI_Goldenaim_Banner::OnStart() {
    if (auto* lobby = GetNode().FindInParents<UI_MainCanvas>()) {
        if (_isMain)
            lobby->PopupAction.Connect(this, &UI_Goldenaim_Banner::CheckPopup);
        else
            lobby->RefreshAction.Connect(this, &UI_Goldenaim_Banner::Refresh);
    }
    // Only the stages spend uses, so only that banner follows the item's count.
    if (_isMain)
        ItemModelFactory::CreateOrGet(GoldenAim::ItemId)->ItemValue.Subscribe(this, [this](auto) { Refresh(); });
    Refresh();
}

Task<> UI_Goldenaim_Banner::Open() {
    const auto popup = PopupController::CreatePopup<UIGoldenaimPopupController>();
    popup->SetMain(_isMain);
    co_await popup->AwaitResult();
    Refresh();
}

void UI_Goldenaim_Banner::Refresh() {
    SetNodeActive(_isMain ? GameService::UserInfo::StageLevel() >= GoldenAim::UnlockLevel()
                          : BallCollecting::GivesGoldenAim());
    const bool counted = _isMain && !BuffUtils::CheckValid(EBuff::RemoveAds);
    const std::int64_t uses = ItemController::Amount(GoldenAim::ItemId);
    _objUnlimited->SetActive(_isMain && !counted);
    _objNum->SetActive(counted && uses > 0);
    // Where uses count, the effect means that some are left; otherwise it follows the player's
    // switch.
    _objFx->SetActive(counted ? uses > 0 : GoldenAim::IsSwitchedOn(_isMain));
    _txtCount->SetText(std::to_string(uses));
}

void UI_Goldenaim_Banner::CheckPopup() {
    const DataManager& data = Managers::Data();
    if (!data.IsPreLevelMode) return;
    const int level = GameService::UserInfo::StageLevel();
    const std::vector<int> interval = CommonStaticValue::GetLevelUnlockAdDoublePackArrayValue();
    // Holds only while the stage in the data is one behind the player's level: with an unlock at
    // 8, level 8 and Stage 7.
    const bool justUnlocked = level == GoldenAim::UnlockLevel() && data.Stage == level - 1;
    const bool packHasTurn = IsPackOfferLevel(level, CommonStaticValue::GetLevelUnlockAdDoublePack(),
                                              interval.empty() ? 0 : interval.front());
    // A fresh unlock opens the popup even on a pack level, whereas GoldenaimTrigger gives way to
    // the pack.
    if (justUnlocked || (data.GoldenaimTrigger && !packHasTurn)) RunTask(Open());
}

void UI_GuardianAngel_Banner::OnStart() {
    SetNodeActive(AngelLevelsLeft() > 0);
    _txtNum->SetText(std::to_string(AngelLevelsLeft()));
}

Task<> UI_GuardianAngel_Banner::Open() {
    co_await PopupController::CreatePopup<UIGuardianAngelPopupController>()->AwaitResult();
}

void UIGuardianAngelPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    view.SetTitle(Localize("NewbieCare_Desc", AngelLevelsLeft()));
    view.SetDesc(Localize("NewbieCare_Reward_Desc", AngelRewardLevel()));
}

}  // namespace Orvane::UI
