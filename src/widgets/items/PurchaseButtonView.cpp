/*
 * Shows what a shop product costs, as a currency picture with a number or as words alone, and lays
 * the button out again after each change because its content changes width.
 */
#include "widgets/items/PurchaseButtonView.h"

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "services/tables/EconomyRows.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {

ORVANE_COMPONENT(PurchaseButtonView, Component, _imageIcon, _textPrice)

void PurchaseButtonView::SetIcon(Sprite icon) {
    if (!_imageIcon) return;
    _imageIcon->sprite = icon;
    _imageIcon->SetNodeActive(!!icon);
    Layout::Rebuild(GetNode());
}

void PurchaseButtonView::SetPrice(std::string_view price) {
    _textPrice->SetText(price);
    Layout::Rebuild(GetNode());
}

void PurchaseButtonView::SetProductData(const ShopProductListData& data) {
    // Cleared first because only coins and diamonds set a picture; a reused button would otherwise
    // keep the last one for a cash or free product. AdFree leaves the price text as it stands.
    SetIcon({});
    switch (data.BuyType) {
        case BuyType::Coin:
        case BuyType::Diamond:
            SetIcon(Sprite::Find(data.BuyType == BuyType::Coin ? "icon_coin" : "icon_diamond"));
            return SetPrice(ToString(data.BuyPrice));
        case BuyType::Cash: return SetPrice(Service<IPurchaseScreens>::Get().StorePrice(data.Id));
        case BuyType::Free: return SetPrice("Free");
        case BuyType::AdFree: return;
    }
}

}  // namespace Orvane::UI
