/*
 * Fills one shop card from its table row and turns a click on it into a purchase signal for
 * whoever holds the card. The base class sets picture, title and banner; the two derived cards
 * call it first and then add a coin amount or item icons. The price comes separately through
 * SetPriceText, so it can be renewed alone.
 */
#include "popups/shop/UIShopProductView.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/items/TableRewards.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIShopProductView, Component, _textProductTitle, _textProductPrice, _textBanner, _imageProductIcon,
                 _objBanner, _btnOnClick)
ORVANE_COMPONENT(UIShopProductAdDoublePackView, UIShopProductView, _textGoldValue)
ORVANE_COMPONENT(UIShopProductBundleView, UIShopProductView, _firstItemIconView, _transItemIconGrid, _srcItemIconView)

void UIShopProductView::OnCreate() {
    if (_btnOnClick) _btnOnClick->onClick.Connect(this, [this] { OnClickPurchaseEvent.Raise(); });
}

void UIShopProductView::SettingFromTable(const ShopProductListData& row) {
    // A row whose picture is not found keeps the image of the template.
    if (const Sprite picture = Sprite::Find(row.ShopImage); picture && _imageProductIcon)
        _imageProductIcon->sprite = picture;
    // The keys are copied into the callback, so it can run again after a language change without
    // the row.
    LocalizationManager::Subscribe(
        this, [this, title = row.TitleLangId, banner = row.ProductLabelLangId] { ShowTexts(title, banner); });
}

void UIShopProductView::ShowTexts(const std::string& titleKey, const std::string& bannerKey) {
    // An empty title key leaves the template's text, while an empty banner key hides the banner
    // node.
    if (_textProductTitle && !titleKey.empty()) _textProductTitle->SetText(Localize(titleKey));
    const bool hasBanner = _textBanner && !bannerKey.empty();
    SetActiveIfPresent(_objBanner, hasBanner);
    if (hasBanner) _textBanner->SetText(Localize(bannerKey));
}

void UIShopProductView::SetPriceText(std::string_view price) {
    if (_textProductPrice) _textProductPrice->SetText(price);
}

void UIShopProductAdDoublePackView::SettingFromTable(const ShopProductListData& row) {
    UIShopProductView::SettingFromTable(row);
    if (!_textGoldValue) return;
    // Takes the first coin entry and does not add up several: 300 free coins followed by 200 paid
    // ones show as x300.
    const auto coins = std::ranges::find_if(row.RewardItem, [](const CRewardItem& reward) {
        return reward.ItemId == EItem::Coin_Free || reward.ItemId == EItem::Coin_Cash;
    });
    _textGoldValue->SetText(coins == row.RewardItem.end() ? "x" : Format("x{0}", coins->ItemValue));
}

void UIShopProductBundleView::SettingFromTable(const ShopProductListData& row) {
    UIShopProductView::SettingFromTable(row);
    const std::vector<ItemData> items = ToItems(row.RewardItem);
    if (items.empty()) return;

    const auto first = ControllerFactory::Create<ItemIconController>();
    first->Initialize(*_firstItemIconView);
    first->SetItem(items.front());
    // The early return above guarantees a first item; of three items, two go to the grid.
    for (const ItemData& item : std::span(items).subspan(1))
        ItemIconController::Create(_srcItemIconView, *_transItemIconGrid, item);
}

}  // namespace Orvane::UI
