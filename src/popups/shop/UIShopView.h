#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"

namespace Orvane {
struct ShopProductListData;
}

namespace Orvane::UI {

class UIShopProductView;

/// The shop's shelves, as the lobby's page and the popup both show them: a group for each shop type, and in it the
/// products in the table's order.
class UIShopView : public Component {
public:
    /// Once. A product that is not on offer now does not appear until the shop is made again.
    void GenerateShopSlots(bool isFrontOnly);
    /// Hides what the player can no longer buy.
    void RefreshSlotCondition();
    /// Leaves the front-only mode.
    void ShowAllProducts();

    void Describe(Fields& fields) override;

private:
    struct Product {
        const ShopProductListData* row;
        Handle<UIShopProductView> view;
    };

    void AddProduct(const ShopProductListData& row);
    Node& GroupOf(int shopType);
    void ShowConnectivity(bool connected);
    Task<> TestConnectivity();
    Task<> Purchase(Product product);

    Handle<Node> _transContent, _objOfflinePanel;
    Template _templateGroupVertical, _templateGroupHorizontal;
    std::vector<Template> _listShopProductView;

    std::map<int, Handle<Node>> _groups;
    std::vector<Product> _products;
    bool _isFrontOnly = false;
    bool _isPurchasing = false;
};

}  // namespace Orvane::UI
