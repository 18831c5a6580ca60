#pragma once

#include <span>
#include <vector>

#include "engine/scene/Template.h"
#include "services/items/ItemData.h"
#include "services/screens/PopupView.h"

namespace Orvane::UI {

class PurchaseButtonView;

/// What continuing adds to the game.
struct ContinueBonus {
    int seconds = 0;
    std::vector<ItemData> items;

    bool IsEmpty() const { return seconds <= 0 && items.empty(); }
    /// Amounts of the same item are added up.
    ContinueBonus operator+(const ContinueBonus& other) const;
};

class GameOverPopupView : public PopupView {
public:
    /// The icon rows of the three pages; each page is the parent of its row.
    Handle<Node> rectContentContinueBonusItem, rectContentLostItem, rectContentLostSerialWinBonus;
    Handle<Node> rectContentPurchaseButton, rectContentAdButton;
    Handle<Button> btnPurchase, btnContinueOnAd, btnContinue, btnGiveUp;
    Handle<PurchaseButtonView> purchaseButtonView;
    Template srcItemIconView;
    /// Whether a player who has bought the advertisements away is still offered that continue.
    bool IsActiveAdBtnForRemoveAds = true;

    void SetSerialWin(int streak, int crowns);
    /// 0 hides it.
    void SetBonusTime(int seconds);
    void ShowOnPage(Node& row, const ContinueBonus& bonus);
    /// Replaces what the button's row showed.
    void ShowOnButton(Node& row, const ContinueBonus& bonus, bool withPlus);
    /// The pages that are switched on, in the strip's order.
    std::vector<Node*> Pages() const;
    void SlideToPage(int index);

    void Describe(Fields& fields) override;

private:
    Handle<Node> _scrollRectTransContent;
    std::vector<Handle<Node>> _arrCrownObj;
    Handle<Text> _textSerialWinCount, _textBonusTimeTime;
    /// Fills the window when there is no page.
    Handle<Node> _objNoPages;
    Template _srcItemIconViewButton;

    void OnStart() override;
};

}  // namespace Orvane::UI
