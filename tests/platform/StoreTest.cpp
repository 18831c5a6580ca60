/*
 * Drives the store service through purchases, confirmations and restarts, with the fixture itself
 * as the store's listener. Each start writes a small price list, initializes the store and steps
 * one second, and in that time the callbacks save the controller, the extensions and whatever is
 * delivered. Tests then buy by product id and read back the failure reason, the receipts and the
 * deliveries that a restart brings again.
 */
#include <gmock/gmock.h>

#include "platform/Store.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Platform {
namespace {
using testing::IsEmpty;
using testing::SizeIs;

class StoreTest : public PlatformTest, public IStoreListener {
protected:
    void SetUp() override { OnRestarted(); }
    void OnRestarted() override {
        WriteAsset(
            "settings/store.json",
            R"({"currency": "USD", "symbol": "$", "products": {"coins": {"cents": 105}, "skin": {"cents": 1999}}})");
        // Emptied before the store starts, so whatever the list holds after the step was delivered
        // by this start.
        delivered.clear();
        // "unlisted" is defined here but has no entry in the JSON above, which is how a test gets
        // a product that cannot be bought.
        Service<IStore>::Get().Initialize(
            *this, {{"coins", "coins"}, {"skin", "skin", StoreProductType::NonConsumable}, {"unlisted", "unlisted"}});
        StepSeconds(1);
    }
    /// The reason if it fails.
    std::optional<StorePurchaseFailure> Buy(const std::string& id) {
        // A reason left by an earlier purchase would otherwise be returned for this one. An empty
        // result means that no failure came within the second, not that something was delivered.
        _failure.reset();
        store->InitiatePurchase(id);
        StepSeconds(1);
        return _failure;
    }
    static Json Order(const StoreProduct& product) {
        // The receipt holds JSON inside strings: its "Payload" is text to be parsed again, and the
        // "json" in that is text once more, so reaching the order takes three parses.
        return Json::Parse(Json::Parse(Json::Parse(product.receipt).At("Payload").AsString()).At("json").AsString());
    }

    void OnInitialized(IStoreController* controller, IStoreExtensions* given) override {
        store = controller;
        extensions = given;
    }
    void OnInitializeFailed(StoreInitializationFailure, const std::string&) override { store = nullptr; }
    PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
        delivered.push_back(product);
        // Pending leaves the purchase open until a test confirms it, so a restart can be placed
        // between delivery and confirmation.
        return PurchaseProcessing::Pending;
    }
    void OnPurchaseFailed(const StoreProduct&, StorePurchaseFailure reason, const std::string&) override {
        _failure = reason;
    }

    IStoreController* store = nullptr;
    IStoreExtensions* extensions = nullptr;
    std::vector<StoreProduct> delivered;

private:
    std::optional<StorePurchaseFailure> _failure;
};

TEST_F(StoreTest, APurchaseIsDeliveredAtEveryStartUntilItIsConfirmed) {
    EXPECT_EQ(store->Find("coins")->metadata.localizedPriceString, "$1.05");
    ASSERT_EQ(Buy("coins"), std::nullopt);
    // A copy, because a restart empties the list.
    const StoreProduct first = delivered.at(0);
    EXPECT_EQ(Order(first).At("purchaseState").AsInt(), 0);
    EXPECT_FALSE(Order(first).At("acknowledged").AsBool());
    EXPECT_EQ(Buy("coins"), StorePurchaseFailure::DuplicateTransaction);

    RestartAfterPowerCut();
    EXPECT_EQ(delivered.at(0).transactionId, first.transactionId);
    store->ConfirmPendingPurchase(first);
    EXPECT_EQ(store->Find("coins")->receipt, "");
    RestartAfterPowerCut();
    EXPECT_THAT(delivered, IsEmpty());

    ASSERT_EQ(Buy("coins"), std::nullopt);
    EXPECT_NE(Order(delivered.at(0)).At("orderId"), Order(first).At("orderId"));
    // Confirms the old transaction a second time while a new one for the same product is open. The
    // new one must stay unconfirmed, so the restart delivers it again.
    store->ConfirmPendingPurchase(first);
    Restart();
    EXPECT_THAT(delivered, SizeIs(1));
}

TEST_F(StoreTest, ANonConsumableIsKeptAndRestored) {
    Buy("skin");
    store->ConfirmPendingPurchase(delivered.at(0));
    Restart();
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_TRUE(Order(*store->Find("skin")).At("acknowledged").AsBool());
    EXPECT_EQ(Buy("skin"), StorePurchaseFailure::DuplicateTransaction);

    bool restored = false;
    extensions->RestoreTransactions([&](bool success, const std::string&) { restored = success; });
    StepSeconds(1);
    EXPECT_TRUE(restored);
    EXPECT_TRUE(delivered.at(0).isRestored);
}

TEST_F(StoreTest, AFailedPurchaseLeavesNothingBehind) {
    using enum StorePurchaseFailure;
    EXPECT_EQ(Buy("unlisted"), ProductUnavailable);
    EXPECT_EQ(Buy("undefined"), ProductUnavailable);
    Fail(Facility::Files);
    EXPECT_EQ(Buy("coins"), Unknown);
    Mend(Facility::Files);
    // This fault is not mended before the next cases, so a declined panel must win over a failing
    // payment, and being offline over both.
    Fail(Facility::Payment);
    EXPECT_EQ(Buy("coins"), PaymentDeclined);
    Switches().panelAnswer = PanelAnswer::Decline;
    EXPECT_EQ(Buy("coins"), UserCancelled);
    SetOnline(false);
    EXPECT_EQ(Buy("coins"), PurchasingUnavailable);
    EXPECT_THAT(delivered, IsEmpty());

    Restart();
    EXPECT_NE(store, nullptr);
    EXPECT_THAT(delivered, IsEmpty());
    Fail(Facility::Store);
    Restart();
    EXPECT_EQ(store, nullptr);
}

}  // namespace
}  // namespace Orvane::Platform
