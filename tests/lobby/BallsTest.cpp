/*
 * Checks the lobby's ball popups, the payment for a ball and the rules of the golden aim. The
 * popup tests first set what the popup reads, in preferences, item models and the player's data,
 * then create it and step time, because its cells and rows are not all there at once. They look up
 * nodes by names such as ball3 and compare what is shown with the stored state. The remaining
 * tests call plain functions with tables of values.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "gameplay/shell/Managers.h"
#include "lobby/balls/BallCollecting.h"
#include "lobby/balls/BallSelectItem.h"
#include "lobby/balls/UIBallCollectionPopup.h"
#include "lobby/balls/UIBallSelectPopup.h"
#include "lobby/balls/UIGoldenaimPopup.h"
#include "lobby/banners/LobbyBanners.h"
#include "monetisation/shop/IAPController.h"
#include "platform/Preferences.h"
#include "services/Identifiers.h"
#include "services/items/ItemController.h"
#include "services/items/ItemModel.h"
#include "services/tables/CustomGameDataCenter.h"
#include "support/services/PlayerTest.h"

namespace Orvane::UI {
namespace {

using BallsTest = PlayerTest;

// The share is cut down, not rounded: 2 of 3 gives 66. In single precision 0.53 lies slightly
// below its true value, and times 100 it stays just under 53, so 53 of 100 shows 52. An empty
// collection, 0 of 0, must read as 0% although the division has no result.
TEST(BallCollectingTest, TheShareIsCutDownFromSinglePrecision) {
    const struct {
        int owned, all;
        const char* text;
    } cases[] = {{53, 100, "(52%)"}, {1, 3, "(33%)"}, {2, 3, "(66%)"},
                 {7, 7, "(100%)"},   {0, 12, "(0%)"}, {0, 0, "(0%)"}};
    for (const auto& [owned, all, text] : cases)
        EXPECT_EQ(BallCollecting::ShareText(owned, all), text) << owned << "/" << all;
}

// The samples lie on two straight lines that meet at 500. From 10 to 500 the result runs from 10
// to 150, so 255, halfway, gives 80. From 500 to 2450 it runs from 150 to 300, so 1150, a third of
// the way, gives 200.
TEST_F(BallsTest, ACellShrinksLargeBallsMoreThanSmallOnes) {
    for (const Vec2 sample : {Vec2{10, 10}, {255, 80}, {500, 150}, {1150, 200}, {2450, 300}})
        EXPECT_FLOAT_EQ(BallSelectItem::MapRange(sample.x), sample.y);
}

// An exact match with opaque black, alpha included, so a picture that is merely darkened or faded
// does not count.
bool IsSilhouette(const Node& node) {
    return node.Get<Image>().color == Color{0, 0, 0, 1};
}

TEST_F(BallsTest, ABallThePlayerLacksIsASilhouetteAndLockedUntilAnOwnedOneIsShownAgain) {
    PopupController::CreatePopup<UIBallSelectPopupController>();
    // Gives the list time to make its cells, as ball1 and ball3 are looked up below.
    StepSeconds(0.2f);
    auto& view = *Scenes::FindComponent<UIBallSelectPopupView>();
    const Node& preview = *view.GetNode().Find("ballImg");
    const Node& lock = *view.GetNode().Find("stage/objLock");
    EXPECT_FALSE(IsSilhouette(preview));
    EXPECT_FALSE(lock.IsActive());

    view.ChangeSelect(3);
    EXPECT_TRUE(IsSilhouette(preview));
    EXPECT_TRUE(lock.IsActive());
    EXPECT_TRUE(IsSilhouette(*Scenes::Find("ball3")->Find("img")));
    EXPECT_TRUE(Scenes::Find("ball3")->Find("objLock")->IsActive());
    EXPECT_FALSE(IsSilhouette(*Scenes::Find("ball1")->Find("img")));
    EXPECT_FALSE(Scenes::Find("ball1")->Find("objLock")->IsActive());

    view.ChangeSelect(1);
    EXPECT_FALSE(IsSilhouette(preview)) << "the preview is reused for every ball";
    EXPECT_FALSE(lock.IsActive());
}

TEST_F(BallsTest, TheListIsMadeOverThePopInWithTheBallInUseFirstAndIsWholeByItsEnd) {
    Prefs::SetInt("BallSelectInfo", 1);
    // Owning ball 70 and having it in use must both be settled before the popup is created, since
    // they decide which cell is made first and which group it joins.
    ItemModelFactory::CreateOrGet(BallItemBase + 70)->ItemValue.SetValue(1);
    Managers::Data().BallId = 70;
    PopupController::CreatePopup<UIBallSelectPopupController>();
    // By group, top to bottom.
    const auto list = [] {
        // Read from the scene on each call, because cells are added between calls. Groups without
        // cells stay inactive and are left out.
        std::vector<std::vector<int>> groups;
        for (const Node* group :
             Scenes::Find("Popup_Ballselect")->Find("sr")->FindInChildren<VerticalLayout>()->GetNode().Children()) {
            if (!group->IsActive()) continue;
            auto& ids = groups.emplace_back();
            for (const Node* cell : group->Find("grid")->Children()) ids.push_back(cell->Get<BallSelectItem>().Id());
        }
        return groups;
    };
    const auto count = [&list] {
        std::size_t cells = 0;
        for (const auto& group : list()) cells += group.size();
        return cells;
    };
    const std::size_t all = TableLoader<CustomGameDataCenter>::Table()->Ball.Values().size();

    StepFrames(1);
    EXPECT_LT(count(), all) << "all at once would take the first frame too long";
    // After one frame the list is still incomplete, yet the cell of the ball in use is there and
    // marked, so the player sees the selection at once.
    EXPECT_TRUE(Scenes::Find("ball70/objSelect")->IsActiveInHierarchy());

    StepSeconds(0.2f);
    ASSERT_EQ(count(), all);
    const auto groups = list();
    // Ball 70 was made first but stands behind 1, as ids rise within a group. The test gives only
    // 70, so ball 1 is the player's from the start.
    EXPECT_EQ(groups[0], (std::vector<int>{1, 70})) << "the owned ones";
    for (const auto& ids : groups) {
        EXPECT_FALSE(ids.empty()) << "only groups with cells are shown";
        EXPECT_TRUE(std::ranges::is_sorted(ids));
    }
    EXPECT_TRUE(Scenes::Find("ball70/objSelect")->IsActiveInHierarchy());
    EXPECT_FALSE(Scenes::Find("ball1/objSelect")->IsActiveInHierarchy());
}

TEST_F(BallsTest, OnlyTheDoubledLinesCannotBeSwitchedWhileARunIsSaved) {
    Managers::Data().CollectionReward = {1, 100};
    Managers::Data().LegacySaveData = "{}";
    PopupController::CreatePopup<UIBallCollectionPopupController>();
    StepFrames(2);

    // Both rows get the same click. Collection 1 goes off, while 100 stays on in the data and on
    // its toggle, so a refused click must not leave the toggle showing the wrong state.
    for (const char* row : {"collection1", "collection100"}) Scenes::Find(row)->FindInChildren<Toggle>()->Click();

    EXPECT_FALSE(DataManager::OnCollection(1));
    EXPECT_TRUE(DataManager::OnCollection(100));
    EXPECT_TRUE(Scenes::Find("collection100")->FindInChildren<Toggle>()->IsOn());
}

TEST_F(BallsTest, WhileABallIsBeingPaidForNeitherPressesNorOtherCellsCount) {
    const auto press = [](std::string_view path) {
        // Raises the click event directly, without a pointer, so a blocker laid over the screen
        // would not stop it: the handlers themselves have to ignore the press.
        Scenes::Find(path)->Get<Button>().onClick.Raise();
        StepSeconds(0.5f);
    };
    const auto selected = [](std::string_view ball) {
        return Scenes::Find(Format("{0}/objSelect", ball))->IsActiveInHierarchy();
    };
    Await(IAPController::Instance().Initialize());
    Prefs::SetInt("BallSelectInfo", 1);
    PopupController::CreatePopup<UIBallSelectPopupController>();
    StepSeconds(0.2f);

    press("ball60");
    // Stalled only after ball 60 is selected, so that the first press on btnStore leaves a payment
    // pending while the next two presses arrive.
    Stall(Platform::Facility::Payment);
    press("btnStore");
    press("btnStore");
    press("ball3");
    EXPECT_TRUE(selected("ball60"));
    EXPECT_FALSE(selected("ball3"));

    // Lets the pending payment finish. Item 30060 is ball 60: an amount of 1 shows that two
    // presses bought it once.
    Switches().Set(Platform::Facility::Payment, Platform::Condition::Working);
    StepSeconds(2);
    EXPECT_EQ(ItemController::Amount(30060), 1);
    EXPECT_EQ(ItemController::Amount(30003), 0);
    EXPECT_FALSE(WasLogged("IsInProgress")) << "the second press reached the store";
}

// Offers start at level 20 and return every 5 levels. 15 fits the step but lies below the start;
// 19 and 21 miss it by one.
TEST_F(BallsTest, TheGoldenAimYieldsOnTheLevelsOfThePackOffer) {
    for (const int level : {20, 25, 30}) EXPECT_TRUE(UI_Goldenaim_Banner::IsPackOfferLevel(level, 20, 5)) << level;
    for (const int level : {15, 19, 21}) EXPECT_FALSE(UI_Goldenaim_Banner::IsPackOfferLevel(level, 20, 5)) << level;
}

// A missing key reads as on for both switches, but other values differ: the main one is on only at
// 1, the second is off only at 0. A stored -1 therefore turns the main switch off and leaves the
// second on.
TEST_F(BallsTest, TheGoldenAimSwitchesReadAsTheGamesReadThem) {
    const struct {
        bool main;
        std::optional<int> stored;
        bool on;
    } cases[] = {{true, std::nullopt, true},  {true, 1, true},  {true, 0, false},  {true, -1, false},
                 {false, std::nullopt, true}, {false, 1, true}, {false, 0, false}, {false, -1, true}};
    for (const auto& [main, stored, on] : cases) {
        const std::string_view key = GoldenAim::SwitchKey(main);
        // A case without a stored value deletes the key, so nothing left from earlier can answer
        // for it. The 99 in the message below only marks that absence.
        stored ? Prefs::SetInt(key, *stored) : Prefs::DeleteKey(key);
        EXPECT_EQ(GoldenAim::IsSwitchedOn(main), on) << key << " " << stored.value_or(99);
    }
}

}  // namespace
}  // namespace Orvane::UI
