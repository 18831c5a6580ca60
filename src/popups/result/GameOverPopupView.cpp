/*
 * Draws the game-over popup's pages, buttons and crowns, and adds up continue bonuses. The pages
 * are children of one strip: ShowOnPage switches one on, Pages lists those that are on, and
 * SlideToPage moves the strip by an index into that list. Switching a page on or off therefore
 * renumbers the ones after it, so the pages should be settled before the first slide.
 */
#include "popups/result/GameOverPopupView.h"

#include <algorithm>

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/items/ItemIconController.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

constexpr float SlideSeconds = 0.4f;
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

void AddIcons(const Template& source, Node& row, const ContinueBonus& bonus, const std::string& sign,
              std::string_view itemFormat) {
    if (bonus.seconds > 0) {
        // The minute test is strict, so 60 stays "60 seconds", while 120 becomes 2 minutes and
        // 3600 becomes 1 hour. The division below keeps whole units only.
        const int unit = bonus.seconds >= Hour ? Hour : bonus.seconds > Minute ? Minute : 1;
        auto& icon = source.Instantiate<ItemIconView>(&row);
        icon.SetItemIcon(Sprite::Get("icon_time"));
        // The format goes in before the value, so that the value is written with it.
        icon.itemValueFormat = sign + LocalizationManager::Localization(unit == Hour     ? "Time_Hours"
                                                                        : unit == Minute ? "Time_Minutes"
                                                                                         : "Time_Seconds");
        icon.SetItemValue(bonus.seconds / unit);
    }
    for (const ItemData& item : bonus.items) ItemIconController::Create(source, row, item, itemFormat);
}

}  // namespace

// Keeps the left side's order and appends items that only the right side has: {A: 2} + {A: 1, B:
// 3} gives {A: 3, B: 3}. Neither operand changes.
ContinueBonus ContinueBonus::operator+(const ContinueBonus& other) const {
    ContinueBonus sum{seconds + other.seconds, items};
    for (const ItemData& item : other.items) {
        const auto same =
            std::ranges::find(sum.items, int{item.itemId}, [](const ItemData& i) -> int { return i.itemId; });
        if (same == sum.items.end()) {
            sum.items.push_back(item);
        } else {
            same->itemValue = std::int64_t{same->itemValue} + std::int64_t{item.itemValue};
        }
    }
    return sum;
}

ORVANE_COMPONENT(GameOverPopupView, PopupView, rectContentContinueBonusItem, rectContentLostItem,
                 rectContentLostSerialWinBonus, rectContentPurchaseButton, rectContentAdButton, btnPurchase,
                 btnContinueOnAd, btnContinue, btnGiveUp, purchaseButtonView, srcItemIconView,
                 IsActiveAdBtnForRemoveAds, _scrollRectTransContent, _arrCrownObj, _textSerialWinCount,
                 _textBonusTimeTime, _objNoPages, _srcItemIconViewButton)

void GameOverPopupView::OnStart() {
    // Checked only here, so a page switched on later does not take this node away.
    _objNoPages->SetActive(Pages().empty());
}

void GameOverPopupView::SetSerialWin(int streak, int crowns) {
    _textSerialWinCount->SetText(Localize("GameOver_SerialWinText", streak));
    // Lights the first crowns in the list: 2 lights the first two, 0 none, and a number beyond the
    // list all of them.
    for (int i = 0; const auto& crown : _arrCrownObj) crown->SetActive(i++ < crowns);
}

void GameOverPopupView::SetBonusTime(int seconds) {
    _textBonusTimeTime->SetText("+" + Localize("Time_Seconds", seconds));
    _textBonusTimeTime->SetNodeActive(seconds != 0);
}

void GameOverPopupView::ShowOnPage(Node& row, const ContinueBonus& bonus) {
    // Adds to whatever the row already holds, unlike ShowOnButton.
    row.Parent()->SetActive(true);
    AddIcons(srcItemIconView, row, bonus, "", {});
}

void GameOverPopupView::ShowOnButton(Node& row, const ContinueBonus& bonus, bool withPlus) {
    const std::string sign = withPlus ? "+" : "";
    // The same row is filled again at each refusal, so the old icons have to go first.
    row.DestroyChildren();
    AddIcons(_srcItemIconViewButton, row, bonus, sign, sign + "{0}");
}

std::vector<Node*> GameOverPopupView::Pages() const {
    std::vector<Node*> pages = _scrollRectTransContent->Children();
    std::erase_if(pages, [](const Node* page) { return !page->IsActive(); });
    return pages;
}

void GameOverPopupView::SlideToPage(int index) {
    // Assumes pages of equal width: at 600 wide, index 2 moves the strip to -1200. An index past
    // the active pages throws std::out_of_range.
    const float x = -Pages().at(index)->Size().x * static_cast<float>(index);
    // Stops a slide still under way, so that two quick refusals do not pull the strip to different
    // places.
    Tweens::Kill(*_scrollRectTransContent);
    Tweens::MoveAnchoredX(*_scrollRectTransContent, x, SlideSeconds).Unscaled();
}

}  // namespace Orvane::UI
