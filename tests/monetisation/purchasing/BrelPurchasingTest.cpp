/*
 * Drives the purchasing layer through whole operations: initialise, buy, confirm, list what is
 * pending, restore. Start must run first, because Purchase and FindProduct throw until the store
 * has initialised. Some tests play the store's part by calling ProcessPurchase or
 * OnInitializeFailed on BrelPurchasingContext, which is the store's listener. A bought product
 * stays pending until ConfirmPurchase, and several tests turn on that difference.
 */
#include "engine/core/Time.h"
#include "monetisation/purchasing/BrelPurchasing.h"
#include "monetisation/purchasing/BrelPurchasingExceptions.h"
#include "monetisation/purchasing/StoreOperations.h"
#include "support/services/PlayerTest.h"

namespace Orvane::Brel::BrelPurchasing {
namespace {

using namespace Platform;

constexpr const char* Coins = "orvane.coins_1000";
constexpr const char* Pack = "orvane.noads_pack";

class BrelPurchasingTest : public PlayerTest {
protected:
    static Task<InitializeResult> Start() {
        using enum BrelProductType;
        // The last two entries exist to be refused. "disabled" borrows the store id of Coins, so
        // only its false flag stands in the way of a sale; "withdrawn" is enabled, but the store
        // does not offer it.
        return Initialize({{Coins, "", Consumable},
                           {Pack, "", NonConsumable},
                           {"disabled", Coins, Consumable, false},
                           {"withdrawn", "", Consumable}});
    }
};

TEST_F(BrelPurchasingTest, OneOperationRunsAtATime) {
    auto starting = Start();
    // One initialisation refuses a purchase in two ways. Before the store has answered it counts
    // as not initialised; once IsInitialized is true but the task is still waiting for deliveries,
    // it counts as in progress.
    EXPECT_THROW(Await(Purchase(Coins)), BrelPurchasingNotInitializedException);
    StepUntil(IsInitialized);
    EXPECT_THROW(Await(Purchase(Coins)), BrelPurchasingInitializeIsInProgressException);
    ASSERT_TRUE(Await(std::move(starting)).Success());

    auto buying = Purchase(Coins);
    EXPECT_THROW(Await(RestoreTransactions()), BrelPurchasingPurchaseIsInProgressException);
    EXPECT_TRUE(Await(std::move(buying)).Success());
}

TEST_F(BrelPurchasingTest, AnInitialisationEndsATenthOfASecondAfterTheStoresLastWordOrAtOnceOnAFailure) {
    auto starting = Start();
    ASSERT_TRUE(StepUntil(IsInitialized));
    IStoreListener& listener = BrelPurchasingContext::Get();
    const ProductPointer coins = FindProduct(Coins);
    // Each delivery starts the tenth of a second afresh. The three come 0.05 s apart, so at the
    // third check 0.15 s have passed since the store came up, and a wait that was not renewed
    // would already have ended.
    for (int delivery = 0; delivery < 3; ++delivery) {
        StepSeconds(0.05f);
        ASSERT_FALSE(starting.IsDone());
        EXPECT_EQ(listener.ProcessPurchase(coins->product), PurchaseProcessing::Pending);
    }
    const double last = Time::Unscaled();
    ASSERT_TRUE(StepUntil([&] { return starting.IsDone(); }, 1));
    // The end of the wait is only noticed on a frame, hence the tolerance of one and a half
    // frames.
    EXPECT_NEAR(Time::Unscaled() - last, 0.1, 1.5 / Time::FrameRate);
    EXPECT_TRUE(Await(std::move(starting)).Success());

    auto again = Start();
    StepSeconds(0.05f);
    // The failure arrives 0.05 s into the second initialisation, before its wait could run out,
    // and must end the task in the frames stepped next. It also undoes the first success:
    // FindProduct throws again below.
    listener.OnInitializeFailed(InitializationFailureReason::AppNotKnown, "unknown");
    StepFrames();
    ASSERT_TRUE(again.IsDone());
    const InitializeResult failed = Await(std::move(again));
    EXPECT_EQ(failed.FailureReason, InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(failed.ErrorMessage, "unknown");
    // Half a second outlasts the wait, so a leftover timer that marked the store as initialised
    // after the failure would show here.
    StepSeconds(0.5f);
    EXPECT_FALSE(IsInitialized());
    EXPECT_THROW(FindProduct(Coins), BrelPurchasingNotInitializedException);
}

TEST_F(BrelPurchasingTest, TheResultsFactoriesSayWhetherItWorkedAndWhy) {
    EXPECT_TRUE(InitializeResult::Ok().Success());
    const InitializeResult failed = InitializeResult::Fail(InitializationFailureReason::NoProductsAvailable, "none");
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(failed.ErrorMessage, "none");
    const auto error = std::make_exception_ptr(BrelPurchasingNotInitializedException());
    const InitializeResult thrown = InitializeResult::Except(error);
    EXPECT_FALSE(thrown.Success());
    // An exception carries no store reason, so a caller has to look at Exception as well as
    // FailureReason to learn why a result failed.
    EXPECT_FALSE(thrown.FailureReason);
    EXPECT_EQ(thrown.Exception, error);
    EXPECT_THROW(InitializeResult::Except(nullptr), std::invalid_argument);

    const auto coins = std::make_shared<const BrelProduct>(StoreProduct{.definition = {Coins, "", {}}});
    EXPECT_EQ(PurchaseResult::Ok(coins).ProductId, Coins);
    EXPECT_EQ(PurchaseResult::Ok(nullptr).ProductId, "");
    const PurchaseResult refused = PurchaseResult::Fail(coins, PurchaseFailureReason::UserCancelled, "no");
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.ProductId, Coins);
    EXPECT_EQ(refused.ErrorMessage, "no");
    // Except takes the id apart from the product, so a purchase that failed before its product was
    // found can still name it. Ok and Fail read the id from the product, and Ok gives an empty one
    // for null.
    const PurchaseResult unsent = PurchaseResult::Except(Pack, nullptr, error);
    EXPECT_FALSE(unsent.Success());
    EXPECT_EQ(unsent.ProductId, Pack);
    EXPECT_EQ(unsent.ErrorMessage, BrelPurchasingNotInitializedException().what());
    EXPECT_THROW(PurchaseResult::Except(Pack, coins, nullptr), std::invalid_argument);
}

TEST_F(BrelPurchasingTest, AGooglePurchaseIsPendingUntilItIsAcknowledged) {
    using enum BrelProductType;
    using State = BrelGooglePurchaseState;
    // Builds a product whose receipt is JSON text nested in JSON text: the order is dumped into
    // "json", that object into "Payload", and the whole into the receipt. The wrapper has to parse
    // each layer to reach purchaseState. Without an order the receipt stays unset.
    const auto product = [](BrelProductType type, std::optional<Json> order) {
        StoreProduct store{.definition = {"id", "id", type}};
        if (order)
            store.receipt =
                Json::Object(
                    {{"Payload",
                      Json::Object({{"json", order->Dump()}, {"skuDetails", Json::Array({"{\"a\":1}"})}}).Dump()}})
                    .Dump();
        return BrelProduct(store);
    };
    const Json purchased = Json::Object({{"purchaseState", 0}});
    struct Case {
        BrelProductType type;
        std::optional<Json> order;
        std::optional<State> state;
        std::optional<bool> acknowledged;
        bool pending;
    };
    // A purchaseState of 0 reads as Purchased, 4 as Deferred, and a missing one as no state.
    // Acknowledging ends the pending state of a NonConsumable but not of a Consumable. A deferred
    // order is not pending, while a NonConsumable with no state or no receipt is.
    const Case cases[] = {
        {Consumable, purchased, State::Purchased, {}, true},
        {NonConsumable, purchased, State::Purchased, {}, true},
        {NonConsumable, Json::Object({{"purchaseState", 0}, {"acknowledged", true}}), State::Purchased, true, false},
        {NonConsumable, Json::Object({{"purchaseState", 0}, {"acknowledged", false}}), State::Purchased, false, true},
        {Consumable, Json::Object({{"purchaseState", 0}, {"acknowledged", true}}), State::Purchased, true, true},
        {Consumable, Json::Object({{"purchaseState", 4}}), State::Deferred, {}, false},
        {NonConsumable, Json::Object(), {}, {}, true},
        {NonConsumable, {}, {}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.order ? test.order->Dump() : "no receipt");
        const BrelProduct wrapped = product(test.type, test.order);
        EXPECT_EQ(wrapped.HasReceipt(), test.order.has_value());
        EXPECT_EQ(wrapped.PurchaseStateOnGoogle(), test.state);
        EXPECT_EQ(wrapped.IsAcknowledgedOnGoogle(), test.acknowledged);
        EXPECT_EQ(wrapped.IsPendingOnGoogle(), test.pending);
        // The entries of skuDetails are themselves JSON text, and the wrapper unfolds them too, so
        // "a" reads as the number 1.
        if (test.order) EXPECT_EQ(wrapped.receiptJson["Payload"]["skuDetails"].At(std::size_t{0})["a"].AsInt(), 1);
    }
    // A receipt that does not parse throws from the constructor instead of passing for a product
    // without a receipt.
    EXPECT_THROW(BrelProduct(StoreProduct{.receipt = "{"}), JsonError);

    // The id is trimmed. An empty store id falls back to the id as it was passed, spaces included,
    // whereas a store id that is given is trimmed.
    const BrelProductDefinition spaced(" coins ", "", Consumable);
    EXPECT_EQ(spaced.id, "coins");
    EXPECT_EQ(spaced.storeSpecificId, " coins ");
    EXPECT_EQ(BrelProductDefinition("a", " b ", Consumable).storeSpecificId, "b");

    options.platform = RuntimePlatform::IOS;
    Restart();
    // The same purchased consumable was pending in the table above; on iOS the Google check
    // answers false.
    EXPECT_FALSE(product(Consumable, purchased).IsPendingOnGoogle());
}

TEST_F(BrelPurchasingTest, AProductThatCannotBeBoughtIsAResult) {
    Await(Start());
    // These refusals travel inside the result, so the helper rethrows Exception to let its type be
    // checked. std::rethrow_exception must not be given null, which limits the helper to purchases
    // that fail with an exception.
    const auto buy = [](const char* id) { std::rethrow_exception(Await(Purchase(id)).Exception); };
    EXPECT_THROW(buy("unknown"), BrelPurchasingNotFoundProductException);
    EXPECT_THROW(buy("disabled"), BrelPurchasingProductIsDisabledException);
    EXPECT_THROW(buy("withdrawn"), BrelPurchasingProductIsUnavailableException);

    const PurchaseResult unknown = Await(Purchase("unknown"));
    // An id without a definition gives no product and no store reason. The disabled one below does
    // carry its product, because the lookup had succeeded before the refusal.
    EXPECT_FALSE(unknown.Success() || unknown.Product || unknown.FailureReason);
    EXPECT_EQ(unknown.ErrorMessage, "해당 상품을 찾을 수 없습니다. (상품 식별자: \"unknown\")");
    EXPECT_TRUE(WasLogged(unknown.ErrorMessage));
    const PurchaseResult disabled = Await(Purchase("disabled"));
    ASSERT_TRUE(disabled.Product);
    EXPECT_EQ(disabled.ProductId, "disabled");
    EXPECT_EQ(disabled.ErrorMessage,
              "상품이 상품 정의에서 enabled: false 인데 구매 시도를 했습니다. (상품 식별자: \"disabled\")");
    // Refused purchases must give back the single operation slot, or later calls would be turned
    // away as in progress.
    EXPECT_FALSE(IsBusy());
}

TEST_F(BrelPurchasingTest, AnotherProductsDeliveryDoesNotEndAPurchase) {
    Await(Start());
    // The pack is deliberately left unconfirmed, so the store may deliver it again while Coins is
    // being bought.
    const ProductPointer older = Await(Purchase(Pack)).Product;
    auto buying = Purchase(Coins);
    IStoreListener& listener = BrelPurchasingContext::Get();
    EXPECT_EQ(listener.ProcessPurchase(older->product), PurchaseProcessing::Pending);
    const PurchaseResult result = Await(std::move(buying));
    EXPECT_EQ(result.Product->definition.id, Coins);

    // Only Coins is confirmed. If the stray delivery had confirmed the pack, the pending list
    // would be empty instead of holding that one entry.
    ConfirmPurchase(result.Product);
    const auto pending = Await(GetPendingPurchases()).PendingPurchasedProducts;
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->definition.id, Pack);
}

TEST_F(BrelPurchasingTest, BothStoresRestoreWhatIsOwnedForGood) {
    Await(Start());
    // Confirming uses up the consumable Coins, while the NonConsumable pack remains owned. That is
    // why each restore below finds exactly one product.
    for (const char* id : {Coins, Pack}) ConfirmPurchase(Await(Purchase(id)).Product);
    for (const auto platform : {RuntimePlatform::Android, RuntimePlatform::IOS}) {
        options.platform = platform;
        Restart();
        Await(Start());
        const auto restored = Await(RestoreTransactions()).RestoredPurchasedProducts;
        ASSERT_EQ(restored.size(), 1u);
        EXPECT_EQ(restored[0]->definition.id, Pack);
        EXPECT_EQ(restored[0]->appleProductIsRestored, platform == RuntimePlatform::IOS);

        // A restore that the store fails is reported through Success, not thrown. Mend has to
        // follow so that the next platform starts with a working store.
        Fail(Facility::Store);
        EXPECT_FALSE(Await(RestoreTransactions()).Success);
        Mend(Facility::Store);
    }
}

TEST_F(BrelPurchasingTest, OffIOSTheRestoreByDeliveriesRefusesToRun) {
    Await(Start());
    ConfirmPurchase(Await(Purchase(Pack)).Product);
    {
        // The inner scope destroys the controller before IsBusy is read, so the check covers what
        // it leaves behind.
        RestoreController controller;
        try {
            Await(controller.RestoreTransactionsAsync());
            // Without this line a controller that ran to the end would pass, since the catch block
            // would be skipped.
            ADD_FAILURE() << "it ran on Android";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(),
                         "iOS외의 플랫폼에서는 이 컨트롤러로 구매 복원을 할 수 없습니다. 로직을 확인하세요.");
        }
    }
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(Await(RestoreTransactions()).RestoredPurchasedProducts.size(), 1u) << "Android's restore reads receipts";
}

TEST_F(BrelPurchasingTest, ALookAtThePurchasesThatFailsLeavesTheStoreAsItWas) {
    Await(Start());
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        Fail(Facility::Store);
        if (restore)
            EXPECT_FALSE(Await(RestoreTransactions()).Success);
        else
            EXPECT_EQ(Await(GetPendingPurchases()).FailureReason, InitializationFailureReason::PurchasingUnavailable);
        Mend(Facility::Store);

        // No new Start follows the failed look, so the products and the initialised state must
        // have survived it for this purchase to work.
        EXPECT_TRUE(IsInitialized());
        ASSERT_NE(FindProduct(Coins), nullptr);
        const PurchaseResult bought = Await(Purchase(Coins));
        ASSERT_TRUE(bought.Success());
        // Confirming here keeps a pending Coins from the first round out of the second.
        ConfirmPurchase(bought.Product);
    }
}

}  // namespace
}  // namespace Orvane::Brel::BrelPurchasing
