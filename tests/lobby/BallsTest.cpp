#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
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
#include "services/items/ItemController.h"
#include "support/services/PlayerTest.h"

namespace Orvane::UI {
namespace {

using BallsTest = PlayerTest;

TEST(BallCollectingTest, TheShareIsCutDownFromSinglePrecision) {
    const struct {
        int owned, all;
        const char* text;
    } cases[] = {{53, 100, "(52%)"}, {1, 3, "(33%)"}, {2, 3, "(66%)"},
                 {7, 7, "(100%)"},   {0, 12, "(0%)"}, {0, 0, "(0%)"}};
    for (const auto& [owned, all, text] : cases)
        EXPECT_EQ(BallCollecting::ShareText(owned, all), text) << owned << "/" << all;
}

TEST_F(BallsTest, ACellShrinksLargeBallsMoreThanSmallOnes) {
    for (const Vec2 sample : {Vec2{10, 10}, {255, 80}, {500, 150}, {1150, 200}, {2450, 300}})
        EXPECT_FLOAT_EQ(BallSelectItem::MapRange(sample.x), sample.y);
}

bool IsSilhouette(const Node& node) {
    return node.Get<Image>().color == Color{0, 0, 0, 1};
}

TEST_F(BallsTest, ABallThePlayerLacksIsASilhouetteAndLockedUntilAnOwnedOneIsShownAgain) {
    PopupController::CreatePopup<UIBallSelectPopupController>();
    StepFrames(2);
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

TEST_F(BallsTest, OnlyTheDoubledLinesCannotBeSwitchedWhileARunIsSaved) {
    Managers::Data().CollectionReward = {1, 100};
    Managers::Data().LegacySaveData = "{}";
    PopupController::CreatePopup<UIBallCollectionPopupController>();
    StepFrames(2);

    for (const char* row : {"collection1", "collection100"}) Scenes::Find(row)->FindInChildren<Toggle>()->Click();

    EXPECT_FALSE(DataManager::OnCollection(1));
    EXPECT_TRUE(DataManager::OnCollection(100));
    EXPECT_TRUE(Scenes::Find("collection100")->FindInChildren<Toggle>()->IsOn());
}

TEST_F(BallsTest, WhileABallIsBeingPaidForNeitherPressesNorOtherCellsCount) {
    const auto press = [](std::string_view path) {
        Scenes::Find(path)->Get<Button>().onClick.Raise();
        StepSeconds(0.5f);
    };
    const auto selected = [](std::string_view ball) {
        return Scenes::Find(Format("{0}/objSelect", ball))->IsActiveInHierarchy();
    };
    Await(IAPController::Initialize());
    Prefs::SetInt("BallSelectInfo", 1);
    PopupController::CreatePopup<UIBallSelectPopupController>();
    StepFrames(2);

    press("ball60");
    Stall(Platform::Facility::Payment);
    press("btnStore");
    press("btnStore");
    press("ball3");
    EXPECT_TRUE(selected("ball60"));
    EXPECT_FALSE(selected("ball3"));

    Switches().Set(Platform::Facility::Payment, Platform::Condition::Working);
    StepSeconds(2);
    EXPECT_EQ(ItemController::Amount(30060), 1);
    EXPECT_EQ(ItemController::Amount(30003), 0);
    EXPECT_FALSE(WasLogged("IsInProgress")) << "the second press reached the store";
}

TEST_F(BallsTest, TheGoldenAimYieldsOnTheLevelsOfThePackOffer) {
    for (const int level : {20, 25, 30}) EXPECT_TRUE(UI_Goldenaim_Banner::IsPackOfferLevel(level, 20, 5)) << level;
    for (const int level : {15, 19, 21}) EXPECT_FALSE(UI_Goldenaim_Banner::IsPackOfferLevel(level, 20, 5)) << level;
}

TEST_F(BallsTest, TheGoldenAimSwitchesReadAsTheGamesReadThem) {
    const struct {
        bool main;
        std::optional<int> stored;
        bool on;
    } cases[] = {{true, std::nullopt, true},  {true, 1, true},  {true, 0, false},  {true, -1, false},
                 {false, std::nullopt, true}, {false, 1, true}, {false, 0, false}, {false, -1, true}};
    for (const auto& [main, stored, on] : cases) {
        const std::string_view key = GoldenAim::SwitchKey(main);
        stored ? Prefs::SetInt(key, *stored) : Prefs::DeleteKey(key);
        EXPECT_EQ(GoldenAim::IsSwitchedOn(main), on) << key << " " << stored.value_or(99);
    }
}

}  // namespace
}  // namespace Orvane::UI
