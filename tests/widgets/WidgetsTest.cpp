/*
 * Tests the small widgets that screens share: the item icon, the heart indicator, the message box
 * and the trail icons. Each test builds its widget from a template or an emitter, on top of the
 * player that the fixture has loaded, then steps frames or moves the virtual clock and reads the
 * texts and active states of nodes found by name.
 */
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "support/engine/Finger.h"
#include "support/services/PlayerTest.h"
#include "widgets/items/ItemIconController.h"
#include "widgets/text/MessageBox.h"
#include "widgets/trail/TrailIconEmitter.h"

namespace Orvane::UI {
namespace {

class WidgetsTest : public PlayerTest {
protected:
    // The part is used without a check, so it must exist under root and carry a Text.
    static std::string TextOf(const Node& root, std::string_view part) {
        return root.Find(part)->Get<Text>().GetText();
    }
};

TEST_F(WidgetsTest, AnIconWritesCountsAndBuffTimesAndDescribesItsPresentItem) {
    Node& parent = Node::Create("parent");
    const auto icon =
        ItemIconController::Create(Template::Load("UI/Widgets/ItemIcon"), parent, ItemData(EItem::Heart, 1));
    // A buff's amount is a time in seconds, cut down to its largest whole unit: 3599 gives 59m and
    // 7199 gives 1h. A coin's 3600 stays a count, and so does the amount of the unknown item 4242.
    const std::tuple<int, int, const char*> cases[] = {
        {EItem::Coin_Free, 3600, "+3600"},
        {EBuff::InfinityHeart, 59, "59s"},
        {EBuff::InfinityHeart, 3599, "59m"},
        {EBuff::InfinityHeart, 7199, "1h"},
        {4242, 2, "+2"},
    };
    for (const auto& [itemId, amount, text] : cases) {
        icon->SetItem(ItemData(itemId, amount), "+{0}");
        EXPECT_EQ(TextOf(parent, "textItemCount"), text);
    }

    // The icon still holds 4242, the last of the cases above, so the tooltip turns itself off
    // again as soon as it is activated.
    Node& tooltip = *parent.Find("objTooltip");
    tooltip.SetActive(true);
    EXPECT_FALSE(tooltip.IsActive()) << "an unknown item has no description";
    for (const auto& [itemId, key] : {std::pair{EItem::Heart, "ItemDesc_Heart"}, {EItem::Coin_Free, "ItemDesc_Coin"}}) {
        icon->SetItem(itemId);
        tooltip.SetActive(true);
        EXPECT_EQ(TextOf(tooltip, "text"), Localize(key));
        // Hidden again so that the next pass activates it anew, with the other item set.
        tooltip.SetActive(false);
    }
}

TEST_F(WidgetsTest, AButtonIconClicksOnAQuickTapAndDescribesItsItemOnlyWhileHeld) {
    Node& screen = Node::Create("screen");
    screen.Add<Canvas>();
    ItemIconController::Create(Template::Load("UI/Widgets/ItemIcon"), screen, ItemData(EItem::Coin_Free, 5));
    auto& icon = *screen.FindInChildren<ItemIconView>();
    icon.isButton = true;
    int clicks = 0;
    const auto counting = icon.OnClickEvent.Connect([&] { ++clicks; });
    const Node& tooltip = *screen.Find("objTooltip");
    // The three holds bracket two limits: a click needs a release somewhere before 0.3 s, and the
    // description opens between 0.3 s and 0.6 s. A hold of 0.3 s does neither.
    const struct {
        float held;
        int clicks;
        bool described;
    } cases[] = {{0.1f, 1, false}, {0.3f, 0, false}, {0.6f, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        clicks = 0;
        Finger::Press(Finger::At(icon.GetNode()));
        StepSeconds(c.held);
        EXPECT_EQ(tooltip.IsActive(), c.described);
        Finger::Release();
        StepFrames(2);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(tooltip.IsActive()) << "the release hides it";
    }
}

TEST_F(WidgetsTest, TheHeartIndicatorCountsDownRechargesAndShowsTheBuff) {
    const Node& hearts = Template::Load("UI/Widgets/HeartIndicator").Instantiate();
    EXPECT_EQ(TextOf(hearts, "textChargeRemainTime"), "Full");
    ItemController::TryUseItem(EItem::Heart, 1);
    StepFrames();
    EXPECT_EQ(TextOf(hearts, "textItemCount"), "4");
    // Only moments of the charge have passed, so the time left is just under a whole number of
    // minutes.
    EXPECT_TRUE(TextOf(hearts, "textChargeRemainTime").ends_with("m 59s"));

    // An hour is enough for three charges of 20 minutes, but one heart is missing, so the amount
    // stops at 5.
    TestClock().Advance(TimeSpan::FromHours(1));
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 2);
    StepFrames();
    EXPECT_EQ(ItemController::Amount(EItem::Heart), 5);
    EXPECT_TRUE(hearts.Find("objIconInfinite")->IsActive());
    // Three seconds outlast the buff of two.
    StepSeconds(3);
    EXPECT_FALSE(hearts.Find("objIconInfinite")->IsActive());
}

TEST_F(WidgetsTest, AChargeThatFellDueShowsItsTimeAsPastForAFrameThenRefillsOnce) {
    const Node& hearts = Template::Load("UI/Widgets/HeartIndicator").Instantiate();
    ItemController::TryUseItem(EItem::Heart, 2);
    StepFrames();
    EXPECT_EQ(TextOf(hearts, "textItemCount"), "3");

    // One second past a 20-minute charge brings 3 hearts to 4. The frames are stepped singly
    // because the dash lasts for just one; the next shows the following charge, and the amount
    // still at 4 proves that the same charge was not paid twice.
    TestClock().Advance(TimeSpan::FromSeconds(20 * 60 + 1));
    StepFrames(1);
    EXPECT_EQ(ItemController::Amount(EItem::Heart), 4);
    EXPECT_EQ(TextOf(hearts, "textChargeRemainTime"), " - ");
    StepFrames(1);
    EXPECT_EQ(ItemController::Amount(EItem::Heart), 4);
    EXPECT_TRUE(TextOf(hearts, "textChargeRemainTime").starts_with("19m "));
}

TEST_F(WidgetsTest, AMessageTypesOutAtItsPaceAndASkipCompletesItOnce) {
    Node& bubble = Template::Load("UI/Widgets/MessageBox").Instantiate();
    MessageBox& box = bubble.Get<MessageBox>();
    // 25 characters take a second.
    const std::string message = "The rocket clears a line.";
    ASSERT_EQ(message.size(), 25u);

    box.SetMessage(message);
    StepSeconds(0.5f);
    // Half a second is worth about 12 of the 25 characters; the bounds of 9 to 16 leave room for
    // uneven frames.
    const std::size_t halfway = TextOf(bubble, "textMessage").size();
    EXPECT_GT(halfway, 8u);
    EXPECT_LT(halfway, 17u);
    StepSeconds(0.6f);
    EXPECT_EQ(TextOf(bubble, "textMessage"), message);
    EXPECT_FALSE(box.Skip()) << "a finished message was skipped";

    box.SetMessage("Blocks fall one row each turn.");
    // About 5 of the 30 characters are out by now, so there is still something to skip.
    StepSeconds(0.2f);
    EXPECT_TRUE(box.Skip());
    EXPECT_EQ(TextOf(bubble, "textMessage"), "Blocks fall one row each turn.");
    EXPECT_FALSE(box.Skip());

    // An empty message is finished from the start, so there is nothing to skip.
    box.SetMessage("");
    StepFrames(2);
    EXPECT_EQ(TextOf(bubble, "textMessage"), "");
    EXPECT_FALSE(box.Skip());
}

TEST_F(WidgetsTest, TrailIconsFollowTheirTargetAndRepetitionsEndWithTheEmitter) {
    Node& target = Node::Create("target");
    TrailIconEmitter emitter(Vec2{-300, 10}, Handle(target));
    EXPECT_THROW(emitter.Emit(0), std::logic_error);
    std::vector<Vec2> arrivals;
    emitter.onComplete.Connect(&emitter, [&](Node& icon) { arrivals.push_back(icon.WorldPosition()); });
    emitter.SetSourcePrefab(Template::Parse("<Node/>")).SetBurstType(TrailIconEmitter::BurstType::Bezier).Emit(2);
    // Pairs compare the layer first and the order only within the same layer. A canvas that sets
    // neither counts as UI, order 0.
    const auto placeOf = [](const Canvas& canvas) {
        return std::pair(canvas.sortingLayer.value_or(SortingLayer::UI), canvas.sortingOrder.value_or(0));
    };
    // The canvas is reached through an icon in flight, so this has to come after Emit.
    const Canvas& trailCanvas = Scenes::FindComponent<TrailIcon>()->GetNode().Parent()->Get<Canvas>();
    for (const char* screen : {"UI/Loading", "UI/Popup/Panel_ToastMessage", "UI/SystemPopup", "UI/Widgets/ToolTip"}) {
        const Node& shown = Template::Load(screen).Instantiate();
        const Canvas* canvas = shown.FindInChildren<Canvas>();
        ASSERT_TRUE(canvas) << screen;
        EXPECT_GT(placeOf(trailCanvas), placeOf(*canvas)) << "the icons fly above " << screen;
    }

    StepSeconds(0.5f);
    // The target moves after the launch, so arriving at the new place shows that the icons follow
    // it.
    target.SetWorldPosition({200, 400});
    StepSeconds(1);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_LT(Distance(arrivals.front(), {200, 400}), 0.01f);

    emitter.PlayRepeat(0, 0.1f);
    EXPECT_FALSE(emitter.IsPlayingRepeat()) << "no icon to emit";
    emitter.PlayRepeat(1, 0.1f);
    EXPECT_TRUE(emitter.IsPlayingRepeat());
    // Nine icons at 0.1 s apart would be out within about a second, so three seconds without a new
    // arrival show that Dispose ended the repetition.
    emitter.EmitRepeat(9, 0.1f);
    emitter.Dispose();
    StepSeconds(3);
    EXPECT_EQ(arrivals.size(), 2u);
}

}  // namespace
}  // namespace Orvane::UI
