#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Orvane {
class Image;
class Text;
struct ShopProductListData;
}  // namespace Orvane

namespace Orvane::UI {

/// The currency and price on a buy button.
class PurchaseButtonView : public Component {
public:
    /// No picture hides the icon.
    void SetIcon(Sprite icon);
    void SetPrice(std::string_view price);
    void SetProductData(const ShopProductListData& data);

    void Describe(Fields& fields) override;

private:
    OptionalHandle<Image> _imageIcon;
    Handle<Text> _textPrice;
};

}  // namespace Orvane::UI
