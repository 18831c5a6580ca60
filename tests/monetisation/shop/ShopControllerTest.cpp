/*
 * Runs purchases from BuyItem through the store, the grant and the save, then checks what the
 * player holds after cut-offs, failures, stalls and restarts. The central rule is that a store
 * payment is delivered exactly once: the store keeps it pending until the goods are saved, and
 * initialising or restoring the IAP controller hands over what is still pending.
 * RestartAfterPowerCut drops unsaved progress, so amounts read after it show what was really kept.
 * Fail and Stall break a facility until Mend.
 */
#include <gmock/gmock.h>

#include "analytics/logging/EventLoggerManager.h"
#include "analytics/logging/IEventLogger.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/MaxMediation.h"
#include "monetisation/purchasing/BrelPurchasing.h"
#include "monetisation/purchasing/StoreOperations.h"
#include "monetisation/shop/IAPController.h"
#include "monetisation/shop/ShopController.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/loading/LoadingController.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "support/engine/Finger.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

using namespace Platform;
using ItemController::Amount;
using ShopController::BuyItem;

// These are rows of ShopProductList, except Crown, which is an item id. Rockets serves as both, as
// the row to buy and as the item it grants.
constexpr int NoAdsPack = 10102, Starter = 8001, Bundle = 8002, CrownOffer = 31035, Crown = 30035, Video = 9000,
              Rockets = 1002;

class ShopControllerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Await(IAPController::Instance().Initialize());
    }
    // A restarted game goes through the same set-up, including the awaited IAP initialisation, and
    // that is where purchases left pending before a cut are picked up.
    void OnRestarted() override { SetUp(); }

    static const ShopProductListData& Row(int id) { return Tables().ShopProductList.At(id); }
    static std::int64_t CoinsIn(int id) {
        // The result of the search is dereferenced directly, so the row must have a Coin_Cash
        // reward.
        return std::ranges::find(Row(id).RewardItem, EItem::Coin_Cash, &CRewardItem::ItemId)->ItemValue;
    }
    static bool IsAnythingPending() {
        return !Await(Brel::BrelPurchasing::GetPendingPurchases()).PendingPurchasedProducts.empty();
    }
    static DateTime HeartsFreeUntil() {
        return BuffModelFactory::CreateOrGet(EBuff::InfinityHeart)->RemainTime.Value().DateTime();
    }
};

TEST_F(ShopControllerTest, APurchaseCutOffInAnyFrameIsDeliveredExactlyOnce) {
    int recovered = 0;
    // Each round buys the bundle and cuts the power one frame later than the round before, from
    // frame 0 on, until a purchase gets all the way through. Every frame of the purchase is thus a
    // cut-off point once.
    for (int frames = 0, finished = false; !finished; ++frames) {
        SCOPED_TRACE(frames);
        const std::int64_t coins = Amount(EItem::Coin_Cash);
        // A buff that ran out in the past counts as ending now. Otherwise the hours gained would
        // include the time since it expired.
        const DateTime until = std::max(HeartsFreeUntil(), Clock::UtcNow());
        BuyItem(Bundle).Detach();
        StepFrames(frames);
        const auto product = Brel::BrelPurchasing::FindProduct(Row(Bundle).GoogleProductId);
        const bool unconfirmed = product->HasReceipt();
        finished = !unconfirmed && Amount(EItem::Coin_Cash) > coins;
        // A receipt still on the product means the store took the payment and nobody confirmed it.
        // Both that and a finished purchase must leave the goods with the player after the
        // restart; a cut before payment must leave nothing, so paid is 0 and the coins stay as
        // they were.
        const int paid = unconfirmed || finished;
        recovered += unconfirmed;

        RestartAfterPowerCut();
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins + paid * CoinsIn(Bundle));
        const double hours = (std::max(HeartsFreeUntil(), Clock::UtcNow()) - until).TotalSeconds() / 3600;
        // A paid bundle adds three hours of free hearts. The tolerance of 0.1 hours, six minutes,
        // absorbs the time that passes during the round.
        EXPECT_NEAR(hours, paid * 3, 0.1);
        EXPECT_FALSE(IsAnythingPending());
        // Bounds the loop, which would otherwise run on if no purchase ever finished.
        ASSERT_LT(frames, 90);
    }
    // Proves that some cut fell between payment and confirmation; without one the test would say
    // nothing about recovery.
    EXPECT_GT(recovered, 0);
}

TEST_F(ShopControllerTest, APurchaseThatCannotBeSavedStaysWithTheStore) {
    for (const bool savedLater : {false, true}) {
        const std::int64_t coins = Amount(EItem::Coin_Cash);
        const Completion<> held;
        // The queued save waits on held, which opens a gap between grant and save. The coins are
        // seen in memory first, then the files are broken, and only then may the save go on and
        // fail.
        GameService::AddSaveQueue([held] { return held.Wait(); });
        auto buying = BuyItem(Bundle);
        StepUntil([&] { return Amount(EItem::Coin_Cash) > coins; });
        Fail(Facility::Files);
        held.TrySetResult();
        EXPECT_THROW(Await(std::move(buying)), std::runtime_error);
        Mend(Facility::Files);
        EXPECT_TRUE(StepUntil([] { return !TouchBlock::IsBlocked() && !LoadingController::Get().IsLoadingActive(); }));
        // Confirming a purchase whose goods were not saved would lose it in a power cut, so it has
        // to be pending still.
        EXPECT_TRUE(IsAnythingPending());
        // With a later save the coins are already kept, and the restart must recognise the pending
        // purchase as granted. Without it they are lost and the restart must grant them again.
        // Both ways end with one bundle.
        if (savedLater) Await(GameService::SaveAllData());

        RestartAfterPowerCut();
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins + CoinsIn(Bundle));
        EXPECT_FALSE(IsAnythingPending());
    }
}

TEST_F(ShopControllerTest, AStalledStoreIsGivenUpOnAndAPaymentItTakesLaterIsDeliveredOnce) {
    const std::int64_t coins = Amount(EItem::Coin_Cash);
    // Stall gives no answer at all, where Fail gives an error, so only a time limit in the
    // purchase can end this wait.
    Stall(Facility::Payment);
    auto buying = BuyItem(Bundle);
    ASSERT_TRUE(StepUntil([&] { return buying.IsDone(); }, 20)) << "the spinner would block the game for good";
    EXPECT_THROW(Await(std::move(buying)), std::runtime_error);
    EXPECT_TRUE(StepUntil([] { return !TouchBlock::IsBlocked() && !LoadingController::Get().IsLoadingActive(); }));
    EXPECT_EQ(Amount(EItem::Coin_Cash), coins);

    Mend(Facility::Payment);
    // No purchase is waiting any more, so the late payment must be delivered without a buyer.
    EXPECT_TRUE(StepUntil([&] { return Amount(EItem::Coin_Cash) > coins; }));
    EXPECT_FALSE(IsAnythingPending());
    // The second restart catches a repeat grant that the first one might have left prepared.
    for (int start = 0; start < 2; ++start) {
        RestartAfterPowerCut();
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins + CoinsIn(Bundle));
    }
}

TEST_F(ShopControllerTest, AStorePurchaseThatFailsAfterItsBuyerHasGoneEndsQuietly) {
    const std::int64_t coins = Amount(EItem::Coin_Cash);
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled);
        if (stalled)
            Stall(Facility::Payment);
        else
            Fail(Facility::Payment);
        {
            // The popup that asked is gone, as on a restart, before the store has answered.
            auto buying = BuyItem(Bundle);
            StepFrames(1);
        }
        EXPECT_TRUE(
            StepUntil([] { return !TouchBlock::IsBlocked() && !LoadingController::Get().IsLoadingActive(); }, 20));
        StepSeconds(1);
        // The task is destroyed with its scope, so no caller awaits the failure. It must not come
        // up as a fault of the game either.
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins);
        Mend(Facility::Payment);
    }
}

TEST_F(ShopControllerTest, ThePlayerMayTakeTheirTimeOnTheStoresSheet) {
    const std::int64_t coins = Amount(EItem::Coin_Cash);
    Switches().panelAnswer = PanelAnswer::Player;
    auto buying = BuyItem(Bundle);
    // Forty seconds is well past the twenty within which a stalled store is given up, so time
    // spent with the sheet open must not count towards that limit.
    StepSeconds(40);
    ASSERT_FALSE(buying.IsDone());
    // App-open ads are held back for as long as the purchase is under way.
    EXPECT_FALSE(AdController::Get()->IsAppOpenEnable());
    const Node* accept = Scenes::Find("btnAccept");
    ASSERT_NE(accept, nullptr);
    Finger::Tap(*accept);
    EXPECT_TRUE(Await(std::move(buying)).Success());
    EXPECT_EQ(Amount(EItem::Coin_Cash), coins + CoinsIn(Bundle));
}

TEST_F(ShopControllerTest, AnOlderPurchaseThatTurnsUpDuringAnotherIsDeliveredOnceTheStoreIsFree) {
    // Buying past the shop leaves a payment that is taken but not granted, just what a store may
    // deliver later.
    const Brel::ProductPointer older = Await(Brel::BrelPurchasing::Purchase(Row(NoAdsPack).GoogleProductId)).Product;
    ASSERT_NE(older, nullptr);
    Switches().panelAnswer = PanelAnswer::Player;
    auto buying = BuyItem(Bundle);
    StepSeconds(1);
    Platform::IStoreListener& store = Brel::BrelPurchasingContext::Get();
    // The answer is Pending because the bundle's purchase is still open: the older one can be
    // neither granted nor confirmed yet.
    EXPECT_EQ(store.ProcessPurchase(older->product), PurchaseProcessing::Pending);
    const Node* accept = Scenes::Find("btnAccept");
    ASSERT_NE(accept, nullptr);
    Finger::Tap(*accept);
    const BuyResponse response = Await(std::move(buying));
    EXPECT_TRUE(response.Success());
    EXPECT_THAT(response.listRewardItems, testing::Contains(testing::Field(&ItemData::itemId, EItem::Coin_Cash)))
        << "the buyer's box holds the buyer's goods";

    // The player starts with no Coin_Cash, so the balance must equal the sum of the two packs,
    // each counted once.
    const std::int64_t both = CoinsIn(Bundle) + CoinsIn(NoAdsPack);
    EXPECT_TRUE(StepUntil([&] { return Amount(EItem::Coin_Cash) == both; }));
    EXPECT_FALSE(IsAnythingPending());
    RestartAfterPowerCut();
    EXPECT_EQ(Amount(EItem::Coin_Cash), both);
}

TEST_F(ShopControllerTest, ARestoreHandsOverWhatItFindsUnfinished) {
    ASSERT_TRUE(Await(Brel::BrelPurchasing::Purchase(Row(NoAdsPack).GoogleProductId)).Success());
    ASSERT_TRUE(Await(IAPController::Instance().Restore()));
    EXPECT_TRUE(StepUntil([] { return Amount(EItem::Coin_Cash) == CoinsIn(NoAdsPack); }));
    EXPECT_FALSE(IsAnythingPending());
    // The pack stays owned after its delivery, so a second restore finds it again and must not
    // grant its coins twice.
    ASSERT_TRUE(Await(IAPController::Instance().Restore()));
    RestartAfterPowerCut();
    EXPECT_EQ(Amount(EItem::Coin_Cash), CoinsIn(NoAdsPack));
}

TEST_F(ShopControllerTest, OnlyAStoreProductWithALimitCountsItsPurchases) {
    for (int round = 0; round < 2; ++round)
        for (const int id : {Starter, Bundle}) ASSERT_TRUE(Await(BuyItem(id)).Success());
    const auto& purchases = PlayerRecord<UserItemData>().purchaseDatas;
    // Each product is bought twice, yet one record remains: Starter's, with its count raised to 2.
    // The bundle has no limit and leaves none.
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].shopId, Starter);
    EXPECT_EQ(purchases[0].buyCount, 2);
    EXPECT_EQ(Amount(EItem::Coin_Cash), 2 * (CoinsIn(Starter) + CoinsIn(Bundle)));
}

TEST_F(ShopControllerTest, AStoreThatComesUpLateSellsAndHandsOverWhatItHeld) {
    ASSERT_TRUE(Await(Brel::BrelPurchasing::Purchase(Row(NoAdsPack).GoogleProductId)).Success());
    Stall(Facility::Store);
    // The set-up awaits Initialize, so getting past this line shows that a stalled store does not
    // hold up the start of the game.
    RestartAfterPowerCut();
    ASSERT_FALSE(Brel::BrelPurchasing::IsInitialized());
    EXPECT_EQ(IAPController::Instance().GetPriceText(Row(Bundle)), "None");

    Mend(Facility::Store);
    // Nothing is called between Mend and this wait; the initialisation has to finish by itself and
    // then grant what was pending.
    EXPECT_TRUE(StepUntil([] { return Amount(EItem::Coin_Cash) == CoinsIn(NoAdsPack); }));
    EXPECT_FALSE(IsAnythingPending());
    EXPECT_EQ(IAPController::Instance().GetPriceText(Row(Bundle)), "$4.99");
    EXPECT_TRUE(Await(BuyItem(Bundle)).Success());
    RestartAfterPowerCut();
    EXPECT_EQ(Amount(EItem::Coin_Cash), CoinsIn(NoAdsPack) + CoinsIn(Bundle));
}

TEST_F(ShopControllerTest, ACancelledOrDeclinedPurchaseGrantsNothing) {
    Fail(Facility::Payment);
    EXPECT_THROW(Await(BuyItem(Bundle)), std::runtime_error);
    Switches().panelAnswer = PanelAnswer::Decline;
    // The payment fault is still set here, yet declining comes back as an error code and not as an
    // exception.
    EXPECT_EQ(Await(BuyItem(Bundle)).errorCode, GameErrorCode::IAP_USER_CANCELLED);
    EXPECT_EQ(Amount(EItem::Coin_Cash), 0);
    EXPECT_FALSE(TouchBlock::IsBlocked());
}

TEST_F(ShopControllerTest, EveryStoreAttemptMarksTheReturnAndLiftsItsCoverBeforeTheGoodsComeIn) {
    enum class Outcome { Fails, Cancelled, Bought };
    for (const Outcome outcome : {Outcome::Fails, Outcome::Cancelled, Outcome::Bought}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Cleared in each round, so the 1 read at the end was written by this attempt, whether it
        // failed, was cancelled or succeeded.
        Prefs::SetInt(ShopController::PurchasingKey, 0);
        if (outcome == Outcome::Fails) Fail(Facility::Payment);
        Switches().panelAnswer = outcome == Outcome::Cancelled ? PanelAnswer::Decline : PanelAnswer::Accept;
        const std::int64_t coins = Amount(EItem::Coin_Cash);
        bool coveredAtTheGrant = false;
        // Looks at every frame's LateUpdate and remembers whether the loading cover was up in any
        // frame after the coins had risen. A check at the end alone would miss a cover lifted too
        // late.
        const auto watch = FrameLoop::On(Phase::LateUpdate).Connect([&] {
            if (Amount(EItem::Coin_Cash) > coins && !coveredAtTheGrant)
                coveredAtTheGrant = LoadingController::Get().IsLoadingActive();
        });
        auto buying = BuyItem(Bundle);
        StepUntil([&] { return buying.IsDone(); });
        if (outcome == Outcome::Fails)
            EXPECT_THROW(Await(std::move(buying)), std::runtime_error);
        else
            EXPECT_EQ(Await(std::move(buying)).Success(), outcome == Outcome::Bought);
        Mend(Facility::Payment);

        EXPECT_EQ(Prefs::GetInt(ShopController::PurchasingKey), 1);
        EXPECT_TRUE(AdController::Get()->IsAppOpenEnable());
        EXPECT_FALSE(TouchBlock::IsBlocked() || LoadingController::Get().IsLoadingActive());
        EXPECT_FALSE(coveredAtTheGrant);
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins + (outcome == Outcome::Bought) * CoinsIn(Bundle));
    }
}

TEST_F(ShopControllerTest, ARestoreGrantsCoinsOnlyToRecordsThatNeverHadThem) {
    for (const int id : {NoAdsPack, CrownOffer}) ASSERT_TRUE(Await(BuyItem(id)).Success());
    const std::int64_t coins = CoinsIn(NoAdsPack) + CoinsIn(CrownOffer);
    // Takes away the crown and the buffs but keeps the purchase records. The restore must bring
    // back what was bought without paying the coins again.
    ItemController::ReplaceItem({Crown, 0});
    BuffModelFactory::Reset();
    ASSERT_TRUE(Await(IAPController::Instance().Restore()));
    EXPECT_EQ(Amount(EItem::Coin_Cash), coins);
    EXPECT_FALSE(ShopUtils::CheckCondition(Row(CrownOffer)) || ShopUtils::CheckCondition(Row(NoAdsPack)));

    // Clearing both lists makes the record look as if it had never received the purchases. Two
    // restores then add the coins once, giving 2 * coins with the original grant, and a single
    // crown.
    PlayerRecord<UserItemData>().purchaseDatas.clear();
    PlayerRecord<UserItemData>().grantedTransactionIds.clear();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Await(IAPController::Instance().Restore()));
    EXPECT_EQ(Amount(EItem::Coin_Cash), 2 * coins);
    EXPECT_EQ(Amount(Crown), 1);
}

TEST_F(ShopControllerTest, CoinsPayDownToTheLast) {
    const std::int64_t rockets = Amount(Rockets);
    // The balance is set to exactly one price, so the first purchase must pass at equality and the
    // second fail at zero.
    ItemController::ReplaceItem({EItem::Coin_Free, Row(Rockets).BuyPrice});
    EXPECT_TRUE(Await(BuyItem(Rockets)).Success());
    EXPECT_EQ(Await(BuyItem(Rockets)).errorCode, GameErrorCode::NOT_ENOUGH_MONEY);
    EXPECT_EQ(Await(BuyItem(-1)).errorCode, GameErrorCode::NO_TABLE);
    RestartAfterPowerCut();
    EXPECT_EQ(Amount(EItem::Coin_Free), 0);
    EXPECT_EQ(Amount(Rockets), rockets + Row(Rockets).RewardItem[0].ItemValue);
}

TEST_F(ShopControllerTest, AnUnknownCurrencyIsNotFree) {
    ShopProductListData row = Row(Rockets);
    // The tables are copied and only the copy gets this one-row list. An unsupported currency must
    // be refused as unaffordable, not treated as costing nothing.
    row.BuyType = BuyType::Diamond;
    auto tables = std::make_shared<GameDataCenter>(Tables());
    tables->ShopProductList = Brel::DataContainer<ShopProductListData>(std::vector{row});
    TableLoader<GameDataCenter>::SetTable(tables);
    EXPECT_EQ(Await(BuyItem(Rockets)).errorCode, GameErrorCode::NOT_ENOUGH_MONEY);
}

TEST_F(ShopControllerTest, AnAdvertisementPaysOnlyWhenWatched) {
    Brel::MaxMediation::InjectDependency();
    const std::int64_t coins = Amount(EItem::Coin_Free);
    for (const auto answer : {PanelAnswer::Decline, PanelAnswer::Accept}) {
        StepSeconds(3);
        Switches().panelAnswer = answer;
        EXPECT_EQ(Await(BuyItem(Video)).Success(), answer == PanelAnswer::Accept);
    }
    EXPECT_EQ(Amount(EItem::Coin_Free), coins + Row(Video).RewardItem[0].ItemValue);
    // Two attempts leave a count of 1, because the declined advertisement is not counted.
    EXPECT_EQ(PlayerRecord<UserItemData>().purchaseDatas.at(0).buyCount, 1);
}

TEST_F(ShopControllerTest, APurchaseForCoinsOrAnAdvertisementThatCannotBeSavedFailsAndLosesNothing) {
    const std::int64_t price = Row(Rockets).BuyPrice, rockets = Amount(Rockets);
    ItemController::ReplaceItem({EItem::Coin_Free, 3 * price});
    // Saved before the files break, so the first restart has a known balance to return to.
    ASSERT_TRUE(Await(GameService::SaveAllData()));
    for (const bool savedLater : {false, true}) {
        SCOPED_TRACE(savedLater);
        Brel::MaxMediation::InjectDependency();
        StepSeconds(3);
        const std::int64_t coins = Amount(EItem::Coin_Free);
        Fail(Facility::Files);
        EXPECT_THROW(Await(BuyItem(Rockets)), std::runtime_error);
        EXPECT_THROW(Await(BuyItem(Video)), std::runtime_error);
        Mend(Facility::Files);
        if (savedLater) ASSERT_TRUE(Await(GameService::SaveAllData()));

        RestartAfterPowerCut();
        // The failed purchases stay in memory. In the first round the restart drops them, a change
        // of 0; in the second a later save keeps both, so the video's reward is added and the
        // rockets' price taken off.
        const std::int64_t change = savedLater ? Row(Video).RewardItem[0].ItemValue - price : 0;
        EXPECT_EQ(Amount(EItem::Coin_Free), coins + change) << "the price and the goods are kept together, or neither";
        EXPECT_EQ(Amount(Rockets), rockets + savedLater * Row(Rockets).RewardItem[0].ItemValue);
    }
}

TEST_F(ShopControllerTest, AStorePurchaseTellsTheAttributionItsPriceAndNetRevenue) {
    struct Attribution : Brel::IEventLogger {
        // Registers the recorder under the AppsFlyer option, so it receives the events meant for
        // that service.
        Brel::LoggerOptions LoggerOption() const override { return Brel::LoggerOptions::AppsFlyer; }
        void SendGameEvent(const Brel::GameEventLogData& event) override { events.push_back(event); }
        std::vector<Brel::GameEventLogData> events;
    };
    const auto attribution = std::make_shared<Attribution>();
    Brel::EventLoggerManager::Initialize({attribution}, {Brel::Env{}, 1, "US", Brel::LoggerOptions::Console});
    ASSERT_TRUE(Await(BuyItem(NoAdsPack)).Success());
    const auto sent = std::ranges::find(attribution->events, "af_purchase", &Brel::GameEventLogData::EventName);
    ASSERT_NE(sent, attribution->events.end());
    std::vector<std::pair<std::string, Json>> parameters;
    for (const Brel::EventLogParam& param : sent->ParamList)
        if (param.name.starts_with("af_")) parameters.emplace_back(param.name, param.value);
    // ElementsAre also fixes the order, and the numbers are expected as text, such as "4.99", not
    // as JSON numbers.
    EXPECT_THAT(parameters, testing::ElementsAre(std::pair<std::string, Json>("af_currency", "USD"),
                                                 std::pair<std::string, Json>("af_revenue", "4.99"),
                                                 std::pair<std::string, Json>("af_quantity", "1"),
                                                 std::pair<std::string, Json>("af_item", "noads_pack"),
                                                 std::pair<std::string, Json>("af_net_rev", "3.49")));
}

TEST_F(ShopControllerTest, PricesAreWrittenForTheButtons) {
    EXPECT_EQ(IAPController::Instance().GetPriceTextISO(Row(NoAdsPack)), "$4.99");
    // Amounts come in millionths. 1'500'000 gives 1.50, 1'999'000 is rounded up to 2.00, and the
    // whole amount 1,200 loses its decimals and gains a separator.
    EXPECT_EQ(IAPController::Instance().ConvertDecimalClipping(1'500'000), "1.50");
    EXPECT_EQ(IAPController::Instance().ConvertDecimalClipping(1'200'000'000), "1,200");
    EXPECT_EQ(IAPController::Instance().ConvertDecimalClipping(1'999'000), "2.00");
    EXPECT_EQ(IAPController::Instance().ConvertDecimalClipping(21'474'836'470'000), "21474836.47");
    // One hundredth more than the line above makes 2,147,483,648 hundredths, one past the largest
    // signed 32-bit value, and must throw instead of wrapping.
    EXPECT_THROW(IAPController::Instance().ConvertDecimalClipping(21'474'836'480'000), std::overflow_error);
    EXPECT_EQ(IAPController::Instance().GetCurrencySymbolFromISOCode("KRW"), "₩");
    EXPECT_EQ(IAPController::Instance().GetCurrencySymbolFromISOCode("ZZZ"), "");
    Fail(Facility::Store);
    Restart();
    EXPECT_EQ(IAPController::Instance().GetPriceTextISO(Row(NoAdsPack)), "None");
}

}  // namespace
}  // namespace Orvane
