/*
 * Runs a popup that sells one shop product. SetProductId stores the id and fills from the table
 * row whichever optional parts the view has. The purchase button then buys the stored id, and the
 * response decides between closing with true, OnShortOfCoins, which derived popups can override,
 * and a failure alert. The id has to be set before the first tap, by a derived Initialize or by
 * the popup's creator.
 */
#include "popups/shop/UIItemBuyPopupController.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/shop/PurchaseAlerts.h"
#include "popups/shop/UIShopPopupController.h"
#include "popups/shop/UIShopProductView.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

std::string TitleKey(const ShopProductListData& row) {
    // The row's own title wins, then the name of the first reward item. With neither, the key is
    // empty and SetProductId leaves the title alone.
    if (!row.TitleLangId.empty() || row.RewardItem.empty()) return row.TitleLangId;
    const ItemListData* item = Tables().ItemList.GetData(row.RewardItem.front().ItemId);
    return item ? item->NameLangId : std::string();
}

}  // namespace

ORVANE_COMPONENT(UIItemBuyPopupView, PopupView, btnClickPurchase, itemIconView, purchaseButtonView,
                 textShopProductContent, textCurrencyExpression)

void UIItemBuyPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    GetView<UIItemBuyPopupView>().btnClickPurchase->onClick.Connect(this,
                                                                    &UIItemBuyPopupController::OnClickPurchaseEvent);
}

void UIItemBuyPopupController::SetProductId(int id) {
    // Stored before the row is checked, so a tap after an unknown id names that id in the NoTable
    // alert.
    _shopProductId = id;
    const ShopProductListData* row = Tables().ShopProductList.GetData(id);
    if (!row) return;

    auto& view = GetView<UIItemBuyPopupView>();
    if (const std::string title = TitleKey(*row); !title.empty()) view.SetTitle(Localize(title));
    if (view.purchaseButtonView) view.purchaseButtonView->SetProductData(*row);
    if (view.itemIconView && !row->RewardItem.empty()) {
        // The icon stands for the first reward only, even if the product holds several.
        const auto icon = ControllerFactory::Create<ItemIconController>();
        icon->Initialize(*view.itemIconView);
        icon->SetItem(ItemData(row->RewardItem.front().ItemId, row->RewardItem.front().ItemValue));
    }
    if (view.textShopProductContent && !row->DescLangId.empty())
        view.textShopProductContent->SetText(Localize(row->DescLangId));
    if (auto* product = view.GetNode().TryGet<UIShopProductView>()) product->SettingFromTable(*row);
}

void UIItemBuyPopupController::SetDesc() {
    auto& view = GetView<UIItemBuyPopupView>();
    view.btnClickPurchase->SetNodeActive(false);
    view.SetActiveOkayButton(true);
}

void UIItemBuyPopupController::SetSound(bool active) {
    if (!active) GetView().RemoveSound();
}

Task<> UIItemBuyPopupController::OnClickPurchaseEvent() {
    if (_isPurchasing || !IsOpen()) co_return;
    if (!Tables().ShopProductList.GetData(_shopProductId)) co_return co_await PurchaseAlerts::NoTable(_shopProductId);

    // Blocks further taps while the store is answering. TryBuy turns store exceptions into a
    // response, so the flag is cleared after those too, and before any alert or shop opens.
    _isPurchasing = true;
    const BuyResponse response = co_await TryBuy(_shopProductId);
    _isPurchasing = false;

    if (response.Success())
        SetTaskResult(true);
    else if (response.errorCode == GameErrorCode::NOT_ENOUGH_MONEY)
        co_await OnShortOfCoins();
    else
        co_await PurchaseAlerts::Failed();
}

// The purchase is not repeated when the shop closes; this popup is still open, and the player can
// tap again.
Task<> UIItemBuyPopupController::OnShortOfCoins() {
    const auto shop = CreatePopup<UIShopPopupController>();
    co_await shop->AwaitResult();
}

void UIAdPackPopupController::Initialize(PopupView& view) {
    UIItemBuyPopupController::Initialize(view);
    SetProductId(ShopProductId);
}

}  // namespace Orvane::UI
