/*
 * Runs the popup of a lost game. CheckFailType chooses between the question of giving up and a
 * priced offer to continue, and sets the cost and bonuses that the payment methods use, so it must
 * run before either of them. Initialize and SetGetReverseEventItems fill the pages of what is at
 * stake, and OnClickCancel steps through the pages that are switched on. Both ways of paying end
 * in Grant, which writes resultData before the popup answers true.
 */
#include "popups/result/GameOverPopupController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "popups/ContinuePayment.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/SerialWinCalculator.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

using GameService::Session;

constexpr int CrownsPerRound = 3;

/// The last row of a kind prices every later continue too.
const ContinuePopupData& NextContinueRow(GameFailType failType) {
    const int next = Session().continuousCount + 1;
    // The highest ContinueCount not above next wins, in whatever order the rows come. With rows 1,
    // 2 and 4, a next of 3 takes row 2 and a next of 7 takes row 4.
    const ContinuePopupData* best = nullptr;
    for (const ContinuePopupData& row : Tables().ContinuePopup.Values())
        if (row.GameFailType == failType && row.ContinueCount <= next &&
            (!best || row.ContinueCount > best->ContinueCount))
            best = &row;
    if (!best) throw std::out_of_range(Format("ContinuePopup has no row for {0}", failType));
    return *best;
}

// Entry can be any type that unpacks into an id and an amount, so the bonus columns need not share
// one type.
template <class Entry>
ContinueBonus BonusOf(int seconds, const std::vector<Entry>& entries) {
    ContinueBonus bonus{seconds, {}};
    for (const auto& [id, amount] : entries) bonus.items.emplace_back(id, amount);
    return bonus;
}

}  // namespace

void GameOverPopupController::Initialize(PopupView& view) {
    // The close button and the background back out of giving up; the back key always refuses.
    view.onClickCancel.Connect(this, [this] { _isGivingUp ? OnClickOkay() : OnClickCancel(); });
    View().btnContinue->onClick.Connect(this, [this] { OnClickOkay(); });
    View().btnGiveUp->onClick.Connect(this, [this] { OnClickCancel(); });
    View().btnPurchase->onClick.Connect(this, [this] { return ContinueForCoins(); });
    View().btnContinueOnAd->onClick.Connect(this, [this] { return ContinueForAdvertisement(); });
    CheckSerialWinItems();
}

void GameOverPopupController::CheckSerialWinItems() {
    // A daily challenge leaves the streak alone, so losing one puts none at stake.
    const int streak =
        Session().PlayGameMode == EGameMode::DailyChallenge ? 0 : Session().prevUserSerialWinCount.Value();
    const bool crownsAreRewards = CommonStaticValue::IsUseSerialWinReward();
    // When crowns are rewards, a streak of 7 lights 7 % 3 = 1 crown, and a streak of 6 lights none
    // because its round is complete. Otherwise the whole streak is passed, and the view lights as
    // many crowns as it has, up to that number.
    View().SetSerialWin(streak, crownsAreRewards ? streak % CrownsPerRound : streak);

    ContinueBonus lost;
    if (!crownsAreRewards) lost.items = SerialWinCalculator::CalculateSerialWinBonusItem(streak);
    // With crowns as rewards, lost stays empty and the page opens for the crowns alone. Otherwise
    // it opens only when the streak had earned items.
    if (crownsAreRewards ? streak > 0 : !lost.IsEmpty()) View().ShowOnPage(*View().rectContentLostSerialWinBonus, lost);
}

void GameOverPopupController::SetGetReverseEventItems(std::span<const ItemData> lostItems) {
    Node& row = *View().rectContentLostItem;
    // The parent is the page itself. Switched off, it drops out of Pages(), and the player has one
    // refusal fewer to make.
    row.Parent()->SetActive(!lostItems.empty());
    for (const ItemData& item : lostItems) {
        const int id = item.itemId;
        const ItemListData* listed = Tables().ItemList.GetData(id);
        // StarPoint is shown even when the table marks it as not visible, and so is an item
        // without a table row.
        if (listed && !listed->Visible && id != EItem::StarPoint) continue;
        const auto icon = ItemIconController::Create(View().srcItemIconView, row, item);
        // Create has already taken the item by now, so it is set once more under the new rule for
        // zero.
        icon->SetVisibleZeroValue(false);
        icon->SetItem(item);
    }
}

void GameOverPopupController::CheckFailType(GameFailType failType) {
    _isGivingUp = failType == GameFailType::Stop;
    View().btnGiveUp->SetNodeActive(_isGivingUp);
    View().btnContinue->SetNodeActive(_isGivingUp);
    View().btnPurchase->SetNodeActive(!_isGivingUp);
    _isGivingUp ? SettingGiveUp() : SettingDefault(failType);
}

// Reads no price row, so there is nothing to pay with here: the advertisement button is hidden
// below and the purchase button by CheckFailType.
void GameOverPopupController::SettingGiveUp() {
    View().SetTitle(Localize("StageEnd_Defeat_Abstain"));
    View().SetDesc(Localize("StageEnd_Defeat_Caution_A"));
    View().btnContinueOnAd->SetNodeActive(false);
}

void GameOverPopupController::SettingDefault(GameFailType failType) {
    const ContinuePopupData& row = NextContinueRow(failType);
    _cost = row.Cost;
    _baseBonus = BonusOf(row.BaseBonusTime, row.BaseBonusItem);
    _coinBonus = BonusOf(row.CoinBonusTime, row.CoinBonusItem);
    _adBonus = BonusOf(row.AdBonusTime, row.AdBonusItem);

    GameOverPopupView& view = View();
    const bool timeOver = failType == GameFailType::TimeOver;
    // The advertisement is offered once a session, from the unlock level on. A valid RemoveAds
    // buff withdraws it only if the view's flag is off.
    const bool offersAd =
        !Session().isShowContinuousFromAd &&
        GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockAdvertisementContinueGame() &&
        (view.IsActiveAdBtnForRemoveAds || !BuffUtils::CheckValid(EBuff::RemoveAds));
    view.SetTitle(Localize(timeOver ? "StageEnd_Defeat_Time" : "StageEnd_Defeat_Gamerule"));
    view.SetDesc(Localize("StageEnd_Defeat_Caution_C"));
    view.SetBonusTime(timeOver ? row.CoinBonusTime : 0);
    view.purchaseButtonView->SetPrice(std::to_string(_cost));
    view.btnContinueOnAd->SetNodeActive(offersAd);

    // With both offers the page shows the shared base and each button its own extra; with coins
    // alone the page shows the sum. For a base of 10 seconds, 20 for coins and 5 for the
    // advertisement, that is 10 on the page with +20 and +5 on the buttons, or 30 on the page.
    const ContinueBonus forCoins = _baseBonus + _coinBonus;
    if (!forCoins.IsEmpty() || (offersAd && !_adBonus.IsEmpty()))
        view.ShowOnPage(*view.rectContentContinueBonusItem, offersAd ? _baseBonus : forCoins);
    if (offersAd) {
        view.ShowOnButton(*view.rectContentPurchaseButton, _coinBonus, true);
        view.ShowOnButton(*view.rectContentAdButton, _adBonus, true);
    }
}

void GameOverPopupController::OnClickCancel() {
    GameOverPopupView& view = View();
    const std::vector<Node*> pages = view.Pages();
    // The count of refusals is also the index of the page to show. With three pages, the first two
    // refusals slide to pages 1 and 2 and the third closes; with one page or none, the first
    // closes.
    if (++_cancelCount >= std::ssize(pages)) return SetTaskResult(false);

    // The bonus page slides out of sight, so the buttons now show all that they bring.
    view.ShowOnButton(*view.rectContentPurchaseButton, _baseBonus + _coinBonus, false);
    view.ShowOnButton(*view.rectContentAdButton, _baseBonus + _adBonus, false);
    const bool isStreakPage = pages[_cancelCount] == view.rectContentLostSerialWinBonus->Parent();
    view.SetDesc(Localize(isStreakPage ? "StageEnd_Defeat_Caution_B" : "StageEnd_Defeat_Caution_A"));
    view.SlideToPage(_cancelCount);
}

Task<> GameOverPopupController::ContinueForCoins() {
    // A payment that does not go through leaves the popup open and nothing granted.
    if (!co_await ContinuePayment::WithCoins(_cost)) co_return;
    Grant(_baseBonus + _coinBonus);
    ContinuePayment::LogCoins(_cost);
    SetTaskResult(true);
}

Task<> GameOverPopupController::ContinueForAdvertisement() {
    if (!co_await ContinuePayment::WithAdvertisement()) co_return;
    // Set only after the advertisement has paid, so an attempt that failed can be repeated.
    Session().isShowContinuousFromAd = true;
    Grant(_baseBonus + _adBonus);
    ContinuePayment::LogAdvertisement();
    SetTaskResult(true);
}

void GameOverPopupController::Grant(const ContinueBonus& bonus) {
    // Counting here, after payment, moves NextContinueRow on to the next price. The bonus below
    // replaces the one from an earlier continue and must be in place before the task result is
    // set, because the waiting caller may read it at once.
    Session().continuousCount = Session().continuousCount + 1;
    resultData.continueBonusTime = bonus.seconds;
    resultData.listContinueBonusItem = bonus.items;
}

}  // namespace Orvane::UI
