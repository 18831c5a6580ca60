/*
 * Plays through the shop, item, heart and offer popups and checks what is shown, granted and
 * refused. The fixture connects the purchase screens and the store first; a test then sets amounts
 * with Hold, opens a screen, raises button events by node path and reads amounts and visibility.
 * Screens that end in an answer return a task, whose state tells whether the popup is still
 * waiting. Platform failures and panel answers are switched before the click they should affect.
 */
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "monetisation/shop/Deliveries.h"
#include "monetisation/shop/IAPController.h"
#include "popups/shop/ExtraHeartPopupController.h"
#include "popups/shop/OfferPopups.h"
#include "popups/shop/PurchaseScreens.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/screens/TouchBlock.h"
#include "services/sound/SoundPlayer.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"
#include "widgets/items/PurchaseButtonView.h"

namespace Orvane::UI {
namespace {

using ItemController::Amount;

constexpr int Rocket = 1002, StarterBundle = 8001, Video = 9000;

class ShopTest : public PlayerTest {
protected:
    // The base set-up comes first because the service and the store are built on it. Waiting for
    // the store's initialization lets a test buy at once.
    void SetUp() override {
        PlayerTest::SetUp();
        Service<IPurchaseScreens>::Provide(screens);
        Await(IAPController::Instance().Initialize());
    }

    // Writes the amount straight into the item's model, so no purchase, reward or delivery record
    // comes with it.
    static void Hold(int item, int amount) { ItemModelFactory::CreateOrGet(item)->ItemValue.SetValue(amount); }
    /// "a/b" is b below a.
    static Node* Find(std::string_view path) {
        // Only the first slash splits the path, and the rest is handed on whole. Without a slash,
        // the substring up to npos is the entire path. A missing first part gives null before
        // anything below it is looked up.
        const std::size_t slash = path.find('/');
        Node* part = Scenes::Find(path.substr(0, slash));
        return part && slash != std::string_view::npos ? part->Find(path.substr(slash + 1)) : part;
    }
    // For parts a test cannot do without: a wrong path ends the test with that path in the message
    // instead of a null dereference.
    static Node& Part(std::string_view path) {
        if (Node* part = Find(path)) return *part;
        throw std::runtime_error("Nothing is at " + std::string(path));
    }
    // A node that does not exist and one that is hidden, itself or through a parent, both count as
    // not shown.
    static bool Shows(std::string_view path) { return Find(path) && Part(path).IsActiveInHierarchy(); }
    // Raises the button's event directly, without checking that the button is visible, then gives
    // popups and purchases two seconds to settle. Tests that need the state right after the press
    // raise the event themselves.
    void Click(std::string_view path) {
        Part(path).Get<Button>().onClick.Raise();
        StepSeconds(2);
    }

    PurchaseScreens screens;
};

// Bundle_Boost appears only after asking for more items. Both visible offers become owned while
// the shop is open, so expanding the list must check ownership again instead of showing the
// earlier selection.
TEST_F(ShopTest, MoreItemsDoesNotBringBackWhatIsOwned) {
    const Task<> shop = screens.OpenShop();
    EXPECT_TRUE(Shows("Bundle_Starter") && Shows("NoAds_Pack"));
    EXPECT_FALSE(Shows("Bundle_Boost"));

    Deliveries::RecordPurchase(StarterBundle);
    RewardHelper::GetReward(ItemData(EItem::RemoveAds, 1));
    Click("btnMoreShopItems");
    EXPECT_TRUE(Shows("Bundle_Boost"));
    EXPECT_FALSE(Shows("Bundle_Starter") || Shows("NoAds_Pack") || Shows("btnMoreShopItems"));
}

TEST_F(ShopTest, ASoldOutVideoStaysListedAndIsRefused) {
    // Five recorded purchases use up the video offer.
    for (int i = 0; i < 5; ++i) Deliveries::RecordPurchase(Video);
    const Task<> shop = screens.OpenShop();
    // No time is stepped after the press, so the toast is looked for before it can fade.
    Part("Coins_Video/btnOnClick").Get<Button>().onClick.Raise();
    EXPECT_TRUE(Shows("Coins_Video") && Shows("Panel_ToastMessage"));
}

// A failed payment must leave three things in order: an alert is up, input is free for dismissing
// it, and no coins were credited.
TEST_F(ShopTest, AStoreErrorEndsInAnAlertThatCanBeDismissed) {
    const Task<> shop = screens.OpenShop();
    Fail(Platform::Facility::Payment);
    Click("Coins_1000/btnOnClick");
    EXPECT_TRUE(Shows("SystemPopup"));
    EXPECT_FALSE(TouchBlock::IsBlocked());
    EXPECT_EQ(Amount(EItem::Coin_Cash), 0);
}

TEST_F(ShopTest, AFaultAfterTheGoodsAreGrantedIsOnlyLogged) {
    // The reward panel now names an unknown component, so building it fails after the coins have
    // been credited.
    WriteAsset("resources/UI/Popup/Panel_BoxReward.xml", "<NoSuchComponent/>");
    const Task<> shop = screens.OpenShop();
    // The second round shows that the first fault did not block further purchases: the balance
    // goes from 1000 to 2000, with no alert either time.
    for (const int coins : {1000, 2000}) {
        Click("Coins_1000/btnOnClick");
        EXPECT_EQ(Amount(EItem::Coin_Cash), coins);
        EXPECT_FALSE(Shows("SystemPopup"));
        EXPECT_FALSE(TouchBlock::IsBlocked());
    }
    EXPECT_TRUE(WasLogged("Panel_BoxReward"));
    EXPECT_TRUE(Shows("Coins_1000"));
}

TEST_F(ShopTest, AnItemIsOfferedWithOrWithoutTheOpeningSound) {
    for (const bool sound : {true, false}) {
        const Task<bool> offer = screens.OfferItem(Rocket, sound);
        EXPECT_EQ(Part("Popup_ItemBuy").FindInChildren<SoundPlayer>() != nullptr, sound);
        // The popup is closed before the next pass, so that the search by name finds the new popup
        // and not this one.
        Part("Popup_ItemBuy").Get<PopupView>().OnClickCancel();
        StepSeconds(1);
    }
}

// Follows one offer through a detour: no coins, the shop opens, the shop is closed, coins arrive,
// and the same offer is then bought.
TEST_F(ShopTest, AnItemWithoutCoinsLeadsToTheShopAndIsThenChargedOnce) {
    Hold(EItem::Coin_Free, 0);
    Hold(Rocket, 0);
    const Task<bool> offer = screens.OfferItem(Rocket, true);
    Click("btnClickPurchase");
    ASSERT_TRUE(Shows("Popup_Shop"));
    Part("Popup_Shop").Get<PopupView>().OnClickCancel();
    StepSeconds(1);
    // Closing the shop returns to the item popup, and the offer is still undecided.
    EXPECT_FALSE(offer.IsDone());

    Hold(EItem::Coin_Free, 5000);
    const Button& buy = Part("btnClickPurchase").Get<Button>();
    // Two presses with no frame between them must count as one. A purchase gives 3 rockets, so a
    // second one would leave 6.
    buy.onClick.Raise();
    buy.onClick.Raise();
    StepSeconds(2);
    EXPECT_TRUE(offer.IsDone());
    EXPECT_EQ(Amount(Rocket), 3);
}

TEST_F(ShopTest, AnItemPopupWithoutAnIconStillSells) {
    // This layout has a price button but no imageIcon, so the popup must cope with the missing
    // part and still complete the sale.
    WriteAsset("resources/UI/Popup/Popup_ItemBuy.xml", R"(<Popup size="900 1100" tone="blue">
  <with.UIItemBuyPopupView/>
  <PriceButton/>
  <SlabButton name="btnOkay" key="Common_OK" anchor="bottom" pos="0 60" active="false"/>
</Popup>)");
    Hold(EItem::Coin_Free, 5000);
    Hold(Rocket, 0);
    const Task<bool> offer = screens.OfferItem(Rocket, true);
    Click("btnClickPurchase");
    EXPECT_TRUE(offer.IsDone());
    EXPECT_EQ(Amount(Rocket), 3);
}

// Unlike the item popup, this one answers a lack of coins with an alert, stays open and does not
// lead to the shop.
TEST_F(ShopTest, AnOfferWithoutCoinsOnlyFails) {
    Hold(EItem::Coin_Free, 0);
    PopupController::CreatePopup<UISBPopupController>()->Init("Offer", Rocket, "350");
    Click("btnClickPurchase");
    EXPECT_TRUE(Shows("SystemPopup") && Shows("Popup_SBBuy"));
    EXPECT_FALSE(Shows("Popup_Shop"));
}

// The offer and the ball it delivers have different ids, so the amount is read from the ball.
// Declining must leave the offer open and unanswered, so that the same popup can still sell.
TEST_F(ShopTest, AnOfferShowsWhatItIsGivenAndClosesOnlyOnceBought) {
    constexpr int CrownOffer = 31035, CrownBall = 30035;
    const auto popup = PopupController::CreatePopup<UISBPopupController>();
    popup->Init("Just for you", CrownOffer, "$ 2.99");
    Task<bool> answer = popup->AwaitResult();
    StepSeconds(1);
    EXPECT_EQ(Part("Popup_SBBuy/textTitle").Get<Text>().PlainText(), "Just for you");
    EXPECT_EQ(Part("Popup_SBBuy/textCurrencyExpression").Get<Text>().PlainText(), "$ 2.99");

    Switches().panelAnswer = Platform::PanelAnswer::Decline;
    Click("Popup_SBBuy/btnClickPurchase");
    EXPECT_TRUE(Shows("SystemPopup") && Shows("Popup_SBBuy"));
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(Amount(CrownBall), 0);
    Click("SystemPopup/btnOkay");

    Switches().panelAnswer = Platform::PanelAnswer::Accept;
    Click("Popup_SBBuy/btnClickPurchase");
    // Checked first because Await takes the task over; a popup that had not answered is then
    // reported here.
    ASSERT_TRUE(answer.IsDone());
    EXPECT_TRUE(Await(std::move(answer)));
    EXPECT_EQ(Amount(CrownBall), 1);
}

// Feeds one button a series of products, so each case also shows that nothing wrong is left over
// from the case before.
TEST_F(ShopTest, APriceButtonShowsTheCurrencyOfItsProduct) {
    const Task<bool> offer = screens.OfferItem(Rocket, true);
    StepSeconds(1);
    auto& button = *Part("Popup_ItemBuy").FindInChildren<PurchaseButtonView>();
    const Image& icon = Part("Popup_ItemBuy/imageIcon").Get<Image>();
    const Text& price = Part("Popup_ItemBuy/textPrice").Get<Text>();
    // The literal 350 in the cases below rests on this table value.
    ASSERT_EQ(Tables().ShopProductList.At(Rocket).BuyPrice, 350);
    EXPECT_TRUE(icon.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(icon.sprite.Name(), "icon_coin");
    EXPECT_EQ(price.PlainText(), "350");

    const struct {
        BuyType type;
        bool icon;
        std::string sprite, price;
    } cases[] = {
        {BuyType::Diamond, true, "icon_diamond", "350"},
        {BuyType::Cash, false, "", IAPController::Instance().GetPriceTextISO(Tables().ShopProductList.At(10102))},
        {BuyType::Free, false, "", "Free"},
        {BuyType::AdFree, false, "", "Free"},  // keeps what was written before
        {BuyType::Coin, true, "icon_coin", "350"},
    };
    // The order counts: AdFree leaves the price text alone, so its "Free" comes from the case
    // before it. Coin is last to show that a hidden icon comes back.
    for (const auto& c : cases) {
        // The row is a copy, so changing its currency leaves the shared table as it was.
        ShopProductListData row = Tables().ShopProductList.At(c.type == BuyType::Cash ? 10102 : Rocket);
        row.BuyType = c.type;
        button.SetProductData(row);
        EXPECT_EQ(icon.GetNode().IsActiveInHierarchy(), c.icon) << static_cast<int>(c.type);
        if (c.icon) EXPECT_EQ(icon.sprite.Name(), c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(price.PlainText(), c.price) << static_cast<int>(c.type);
    }
    // The Coin case left the icon visible, so it is the empty sprite that hides it.
    button.SetIcon({});
    EXPECT_FALSE(icon.GetNode().IsActiveInHierarchy());
}

// Ten extra hearts fill the storage, so a maximum mark replaces the purchase button. Using one
// takes the storage from 10 to 9 and the hearts from 0 to 1, which also ends the offer.
TEST_F(ShopTest, AFullStorageSellsNothingAndGivesAHeartAtOnce) {
    Hold(EItem::Heart, 0);
    Hold(EItem::ExtraHeart, 10);
    const Task<bool> offer = screens.OfferHearts(true);
    EXPECT_TRUE(Shows("btnMaxHeart"));
    EXPECT_FALSE(Shows("btnClickPurchase"));
    Click("btnFreeHeart");
    EXPECT_TRUE(offer.IsDone());
    EXPECT_EQ(Amount(EItem::Heart), 1);
    EXPECT_EQ(Amount(EItem::ExtraHeart), 9);
}

TEST_F(ShopTest, ExtraHeartsHaveOneSlotEachAndAreNotWastedOnFullHearts) {
    Hold(EItem::ExtraHeart, 2);
    PopupController::CreatePopup<ExtraHeartPopupController>();
    Click("btnBuyHeart");
    // Buying adds five hearts to the two held, and the list must grow to seven slots to match.
    EXPECT_EQ(Part("rectContent").ChildCount(), 7);
    Click("ExtraHeartSlot");
    // The count stays at 7 because hearts are full; the alert takes the place of spending one.
    EXPECT_EQ(Amount(EItem::ExtraHeart), 7);
    EXPECT_TRUE(Shows("SystemPopup"));
}

// Only whole seconds count: 0.6 s left is treated as none and the heart is spent, while 1.2 s
// still has one full second and makes it wait.
TEST_F(ShopTest, AnExtraHeartWaitsOnlyWhileAWholeSecondOfUnlimitedHeartsIsLeft) {
    Hold(EItem::ExtraHeart, 2);
    PopupController::CreatePopup<ExtraHeartPopupController>();
    Click("btnBuyHeart");
    const struct {
        double secondsLeft;
        bool spent;
    } cases[] = {{-5, true}, {0.6, true}, {1.2, false}, {3600, false}};
    for (const auto& [secondsLeft, spent] : cases) {
        Hold(EItem::Heart, 0);
        BuffModelFactory::CreateOrGet(EBuff::InfinityHeart)
            ->RemainTime.SetValue(Clock::UtcNow().AddSeconds(secondsLeft));
        // Raised without stepping time, because the two seconds in Click would outlast the 1.2 s
        // case before its result was read.
        Part("ExtraHeartSlot").Get<Button>().onClick.Raise();
        EXPECT_EQ(Amount(EItem::Heart), spent ? 1 : 0) << secondsLeft << " s left";
        EXPECT_EQ(Shows("Panel_ToastMessage"), !spent) << secondsLeft << " s left";
        // Gives the toast time to go, so that the next case is judged by its own.
        StepSeconds(5);
    }
}

TEST_F(ShopTest, TheNoAdsPackIsOfferedOnReachingItsLevels) {
    const int first = CommonStaticValue::GetLevelUnlockAdDoublePack();
    const int cycle = CommonStaticValue::GetLevelUnlockAdDoublePackArrayValue().front();
    // Sets the stage so that the level total equals the argument, then asks for the offer. With no
    // infinity levels, a total of 30 means stage 31. Asking changes what is remembered, so the
    // calls below build on each other and cannot be reordered.
    const auto isDueAt = [](int total) {
        GameService::UserData().stageLevel = total + 1 - GameService::UserInfo::InfinityStageLevel();
        return DoubleAdPackUtils::TakeDueOffer();
    };
    EXPECT_FALSE(isDueAt(first)) << "the first look only notes the level";
    // Falling back by a cycle gives no offer, but it lets the next call count as reaching the
    // first level.
    EXPECT_FALSE(isDueAt(first - cycle));
    EXPECT_TRUE(isDueAt(first));
    EXPECT_FALSE(isDueAt(first));
    EXPECT_FALSE(isDueAt(first + 1));
    EXPECT_TRUE(isDueAt(first + cycle));
    RewardHelper::GetReward(ItemData(EItem::RemoveAds, 1));
    // This level would be due by the cycle, but owning ad removal ends the offers.
    EXPECT_FALSE(isDueAt(first + 2 * cycle));
}

}  // namespace
}  // namespace Orvane::UI
