#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace Orvane {
class Button;
class Image;
class Text;
struct ShopProductListData;
}  // namespace Orvane

namespace Orvane::UI {

class ItemIconView;

/// One product of the shop table. Every part may be left out of a template.
class UIShopProductView : public Component {
public:
    Signal<> OnClickPurchaseEvent;

    /// Once. The title and the banner follow the language from then on.
    virtual void SettingFromTable(const ShopProductListData& row);
    void SetPriceText(std::string_view price);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowTexts(const std::string& titleKey, const std::string& bannerKey);

    OptionalHandle<Text> _textProductTitle, _textProductPrice, _textBanner;
    OptionalHandle<Image> _imageProductIcon;
    OptionalHandle<Node> _objBanner;
    OptionalHandle<Button> _btnOnClick;
};

/// Also shows how many coins the product holds.
class UIShopProductAdDoublePackView final : public UIShopProductView {
public:
    void SettingFromTable(const ShopProductListData& row) override;
    void Describe(Fields& fields) override;

private:
    OptionalHandle<Text> _textGoldValue;
};

/// Also shows an icon for each item of the product, the first apart from the others.
class UIShopProductBundleView final : public UIShopProductView {
public:
    void SettingFromTable(const ShopProductListData& row) override;
    void Describe(Fields& fields) override;

private:
    Handle<ItemIconView> _firstItemIconView;
    Handle<Node> _transItemIconGrid;
    Template _srcItemIconView;
};

}  // namespace Orvane::UI
