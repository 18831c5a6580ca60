/*
 * Builds the shop's product list from the table and carries a purchase through to its reward.
 * GenerateShopSlots filters the rows once, and AddProduct makes a card for a row, places it in its
 * type's group and connects its click to Purchase. From then on RefreshSlotCondition works on the
 * stored products alone: it sets visibility and prices again, but adds no cards. Buy counts are
 * read afresh from the player's record.
 */
#include "popups/shop/UIShopView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/connectivity/BrelInternet.h"
#include "monetisation/shop/IAPController.h"
#include "monetisation/shop/ShopController.h"
#include "popups/rewards/RewardPopups.h"
#include "popups/shop/PurchaseAlerts.h"
#include "popups/shop/UIShopProductView.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

constexpr int FirstShopType = 100, LastShopType = 199;
constexpr int HorizontalShopType = 101;

int BuyCount(const ShopProductListData& row) {
    const auto& purchases = PlayerRecord<UserItemData>().purchaseDatas;
    const auto purchase = std::ranges::find(purchases, row.Id, &PurchaseData::shopId);
    return purchase == purchases.end() ? 0 : purchase->buyCount;
}

// A LimitValue of 0 or less means no limit.
bool IsSoldOut(const ShopProductListData& row) {
    return row.LimitValue > 0 && BuyCount(row) >= row.LimitValue;
}

// Of the limits, only a lifetime one takes a sold-out product off the shelf; under the others it
// stays, and a click on it brings the sold-out toast.
bool IsAvailable(const ShopProductListData& row) {
    return ShopUtils::CheckCondition(row) && !(row.LimitType == ShopProductListData::LimitForEver && IsSoldOut(row));
}

// LimitVisible lets a sold-out row in, but not one with a lifetime limit, since IsAvailable has
// already refused that.
bool IsListed(const ShopProductListData& row) {
    return row.ShopType >= FirstShopType && row.ShopType <= LastShopType && row.IsUse && IsAvailable(row) &&
           (row.LimitVisible || !IsSoldOut(row));
}

std::string PriceText(const ShopProductListData& row) {
    if (row.BuyType != BuyType::AdFree) return IAPController::Instance().GetPriceTextISO(row);
    // An advertisement product shows what is left instead of a price: one purchase out of three
    // gives (2/3).
    return Format("({0}/{1})", row.LimitValue - BuyCount(row), row.LimitValue);
}

Task<> AlertFailure(GameErrorCode error) {
    std::string message = Localize("Common_Shop_PurchaseFailed");
    if (error != GameErrorCode::IAP_USER_CANCELLED)
        message += Format("\nErrorCode:({0}) ({1})", static_cast<int>(error), EnumName(error));
    co_await SystemPopupController::Alert(message, "", Localize("Common_OK"), false);
}

/// The goods are the player's by now, so an error here is only logged.
Task<> Reveal(int boxId, std::vector<ItemData> items) {
    try {
        const auto popup = PopupController::CreatePopup<UIRewardBoxPopupController>();
        popup->SettingBoxType(boxId);
        popup->SettingRewardItems(items);
        popup->StartReward();
        co_await popup->AwaitResult();
    } catch (const std::exception&) {
        Log::Exception();
    }
}

}  // namespace

ORVANE_COMPONENT(UIShopView, Component, _transContent, _objOfflinePanel, _templateGroupVertical,
                 _templateGroupHorizontal, _listShopProductView)

void UIShopView::GenerateShopSlots(bool isFrontOnly) {
    _isFrontOnly = isFrontOnly;
    for (const ShopProductListData* row : Tables().ShopProductList.ToList())
        if (IsListed(*row)) AddProduct(*row);
    RefreshSlotCondition();

    Brel::BrelInternet::StaticShared().OnConnectivityChanged.Connect(this, &UIShopView::ShowConnectivity);
    // Asks for the present state once, without waiting for a change to be signalled.
    RunTask(TestConnectivity());
}

void UIShopView::AddProduct(const ShopProductListData& row) {
    // Made before the template is looked up, so a row without one can leave an empty group;
    // RefreshSlotCondition hides it.
    Node& group = GroupOf(row.ShopType);
    const auto source = std::ranges::find_if(_listShopProductView, [&](const Template& candidate) {
        // Matches part of the name, and the first template in the list wins, so order matters
        // where one name contains another.
        return candidate.Name().find(row.PrefabName) != std::string::npos;
    });
    if (source == _listShopProductView.end()) return;

    auto& view = source->Instantiate<UIShopProductView>(&group);
    view.GetNode().SetName(row.StringId);
    view.SettingFromTable(row);
    // Captured by value below, because a reference into _products would dangle when the vector
    // grows.
    const Product product{&row, &view};
    view.OnClickPurchaseEvent.Connect(this, [this, product] { return Purchase(product); });
    _products.push_back(product);
}

Node& UIShopView::GroupOf(int shopType) {
    Handle<Node>& group = _groups[shopType];
    if (!group) {
        const Template& source = shopType == HorizontalShopType ? _templateGroupHorizontal : _templateGroupVertical;
        group = &source.Instantiate(&*_transContent);
    }
    return *group;
}

void UIShopView::RefreshSlotCondition() {
    // Cards come first, because the groups below are switched by whether any child is active.
    for (const auto& [row, view] : _products) {
        view->SetNodeActive(IsAvailable(*row) && (row->IsFront || !_isFrontOnly));
        view->SetPriceText(PriceText(*row));
    }
    // An empty group would leave a gap.
    for (const auto& [type, group] : _groups) group->SetActive(std::ranges::any_of(group->Children(), &Node::IsActive));
}

void UIShopView::ShowAllProducts() {
    _isFrontOnly = false;
    RefreshSlotCondition();
}

void UIShopView::ShowConnectivity(bool connected) {
    _objOfflinePanel->SetActive(!connected);
}

Task<> UIShopView::TestConnectivity() {
    ShowConnectivity(co_await Brel::BrelInternet::StaticShared().CheckConnectivityAsync());
}

Task<> UIShopView::Purchase(Product product) {
    const ShopProductListData& row = *product.row;
    // One flag covers all the products, so a second click is dropped while a purchase waits for
    // its answer.
    if (_isPurchasing) co_return;
    if (IsSoldOut(row)) co_return ToastMessage::Message(Localize("Toast_Shop_9000_Soldout"));

    _isPurchasing = true;
    const BuyResponse response = co_await TryBuy(row.Id);
    _isPurchasing = false;
    if (!response.Success()) co_return co_await AlertFailure(response.errorCode);

    // Brings the remaining count up to date before the reward popup opens; the full refresh waits
    // until that popup is done, so a card that is now sold out for ever goes only afterwards.
    product.view->SetPriceText(PriceText(row));
    co_await Reveal(row.OpenBoxId, response.listRewardItems);
    RefreshSlotCondition();
}

}  // namespace Orvane::UI
