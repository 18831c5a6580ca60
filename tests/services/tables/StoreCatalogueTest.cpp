/*
 * Checks each product sold for cash against settings/store.json: its store id must be listed, its
 * price must agree to the cent, and its title must name a text in the localization table.
 */
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using StoreCatalogueTest = TablesTest;

TEST_F(StoreCatalogueTest, SellsEveryCashProductAtTheShopsPrice) {
    const Json catalogue = Json::Parse(Assets::Read("settings/store.json"));
    const auto tables = TableLoader<GameDataCenter>::Table();
    for (const auto& row : tables->ShopProductList.Values()) {
        if (row.BuyType != BuyType::Cash) continue;
        SCOPED_TRACE(row.GoogleProductId);
        const int cents = catalogue.At("products").At(row.GoogleProductId).At("cents").AsInt();
        // The remainder is padded to two digits: 1005 cents become "10.05", not "10.5".
        EXPECT_EQ(fmt::format("{}.{:02}", cents / 100, cents % 100), row.Dollar);
        const auto& texts = tables->Localization;
        EXPECT_TRUE(texts.GetData(catalogue["products"][row.GoogleProductId]["title"].AsString()));
    }
}

}  // namespace
}  // namespace Orvane
