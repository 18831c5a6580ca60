/*
 * Shows a special offer's button while its conditions hold, and opens its popup unasked when
 * PackageTrigger says that a run has earned it. OfferBanner holds the whole flow, and the two
 * subclasses supply the product, the condition row and the popup type. Both banners share the one
 * trigger in DataManager, so whichever opens first uses it up for the other.
 */
#include "lobby/banners/OfferBanners.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/shop/IAPController.h"
#include "popups/shop/OfferPopups.h"
#include "services/common/CommonStaticValue.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

// Values of DataManager::PackageTrigger.
constexpr int FirstRunEnded = 1, FirstRunHandled = 2, FirstOfferEarned = 3, SecondOfferEarned = 5;
constexpr int NoItem = -1;

const ShopProductListData& ProductRow(int productId) {
    return TableLoader<GameDataCenter>::Table()->ShopProductList.At(productId);
}

}  // namespace

void OfferBanner::Describe(Fields& fields){ORVANE_FOR_EACH(ORVANE_FIELD, shopProductId, _label)}

ORVANE_REGISTER(UI_SB_Banner) ORVANE_REGISTER(UI_SSB_Banner)

    void OfferBanner::OnStart() {
    LocalizationManager::Subscribe(this, [this](auto) { Refresh(); });
}

bool OfferBanner::IsOnOffer() const {
    // The first entry is the item that must be held and the second the one that marks the offer as
    // bought. With 7 and 9, a player needs at least one of item 7 and none of item 9. A row with
    // fewer than two entries makes at() throw.
    const std::vector<int> items = CommonStaticValue::ArrayValue(_condition);
    const int needed = items.at(0), bought = items.at(1);
    // Nobody holds the item of no id, so an offer that needs one and names none stays hidden.
    const bool hasNeeded = needed == NoItem ? _mayNeedNothing : ItemController::Amount(needed) > 0;
    return Managers::Data().BestScore >= CommonStaticValue::Value(_condition) && hasNeeded &&
           ItemController::Amount(bought) <= 0;
}

void OfferBanner::Refresh() {
    _label->SetText(Localize(ProductRow(shopProductId).ProductLabelLangId));
    if (!IsOnOffer()) return SetNodeActive(false);

    int& trigger = Managers::Data().PackageTrigger;
    if (trigger != FirstRunEnded && trigger != FirstOfferEarned && trigger != SecondOfferEarned) return;
    // Moved on before Open runs, because Open ends in another Refresh, which would otherwise open
    // the popup again. A value of 1 becomes 2, while 3 or 5 becomes this banner's own 4 or 6.
    trigger = trigger == FirstRunEnded ? FirstRunHandled : _shownTrigger;
    RunTask(Open());
}

Task<> OfferBanner::Open() {
    const ShopProductListData& row = ProductRow(shopProductId);
    const auto popup = CreatePopup();
    popup->Init(Localize(row.ProductLabelLangId), shopProductId, IAPController::Instance().GetPriceTextISO(row));
    co_await popup->AwaitResult();
    Refresh();
}

std::shared_ptr<OfferPopupController> UI_SB_Banner::CreatePopup() const {
    return PopupController::CreatePopup<UISBPopupController>();
}

std::shared_ptr<OfferPopupController> UI_SSB_Banner::CreatePopup() const {
    return PopupController::CreatePopup<UISSBPopupController>();
}

}  // namespace Orvane::UI
