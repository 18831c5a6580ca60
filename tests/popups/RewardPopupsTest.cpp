/*
 * Runs the reward popups from creation to their prompts with the time scale at zero, so their
 * progress must not hang on scaled time. A test hands a popup its items, starts it, and then
 * watches and clicks the view that it finds in the scene.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "popups/rewards/RewardPopups.h"
#include "popups/rewards/RewardViews.h"
#include "services/items/ItemController.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {
namespace {

constexpr int OwnedBall = 30002, NewBall = 30003;

class RewardPopupsTest : public PlayerTest {
protected:
    static RewardRevealView& View() { return *Scenes::FindComponent<RewardRevealView>(); }
    // Steps until the prompt is active and gives false if the limit of 10 runs out first, so
    // callers assert on it before they go on.
    static bool Prompts(const Handle<Node>& prompt) {
        return StepUntil([&] { return prompt->IsActive(); }, 10);
    }
};

TEST_F(RewardPopupsTest, OnlyWhatWasAtItsMaximumBeforeTheGrantConverts) {
    ItemModelFactory::CreateOrGet(OwnedBall)->ItemValue.SetValue(1);
    const std::vector<ItemData> items{{OwnedBall, 1}, {NewBall, 1}, {EItem::Coin_Free, 30}, {EItem::Coin_Free, 5}};
    Time::SetScale(0);
    const auto popup = PopupController::CreatePopup<UIRewardPopupController>();
    popup->SettingRewardItems(items);
    // The order matters: NewBall reaches the same amount as OwnedBall only after the items were
    // handed over, so it must still be shown as itself.
    ItemModelFactory::CreateOrGet(NewBall)->ItemValue.SetValue(1);
    popup->StartReward();
    ASSERT_TRUE(Prompts(View().objTapToContinue));

    std::vector<int> shown;
    for (const ItemIconView* icon : View().transItemIconGrid->FindAllInChildren<ItemIconView>())
        shown.push_back(icon->Id());
    // Four items give three icons, none of them for OwnedBall. Only ids and their order are
    // compared, not amounts.
    EXPECT_EQ(shown, (std::vector<int>{EItem::Coin_Free, NewBall, EItem::Coin_Free}));
}

TEST_F(RewardPopupsTest, EveryBoxOpensAndClosesOverAStoppedGame) {
    Time::SetScale(0);
    for (const BoxInfoData& box : Tables().BoxInfo.Values()) {
        SCOPED_TRACE(box.ResourcesName);
        const auto popup = PopupController::CreatePopup<UIRewardBoxPopupController>();
        popup->SettingBoxType(box.Id);
        popup->SettingRewardItems(std::vector<ItemData>{{EItem::Coin_Free, 30}});
        popup->StartReward();
        // The task is held across both clicks and awaited only afterwards, because the popup needs
        // those clicks before it can give its result.
        Task<bool> result = popup->AwaitResult();
        for (const Handle<Node>& prompt : {View().objTapToOpen, View().objTapToContinue}) {
            ASSERT_TRUE(Prompts(prompt));
            View().btnTouchTap->Click();
        }
        EXPECT_TRUE(Await(std::move(result)));
        // Leaves time for the closed popup to go, since View() takes whichever reward view it
        // finds and the next round needs its own.
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace Orvane::UI
