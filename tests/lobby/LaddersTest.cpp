/*
 * These tests open the score pass at a chosen best score and claim from it, once with the regular
 * reward table and once with an empty one. The fixture sets the score, creates the popup and has
 * it generate its slots; the tests then press the claim button and read which panels and tags are
 * shown.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/Managers.h"
#include "lobby/pass/UIZVpassPopup.h"
#include "platform/Preferences.h"
#include "services/items/ItemController.h"
#include "services/tables/CustomGameDataCenter.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane::UI {
namespace {

class LaddersTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so that the preference is written to the player it has
        // prepared.
        PlayerTest::SetUp();
        Prefs::SetInt("ZVpassInfo", 1);
    }
    static bool Shows(std::string_view path) {
        const Node* node = Scenes::Find(path);
        return node && node->IsActiveInHierarchy();
    }
    // The node and its button must exist, as neither is checked here.
    static void Press(std::string_view path) {
        Scenes::Find(path)->Get<Button>().onClick.Raise();
        StepFrames(2);
    }
    // Counts through the whole subtree, looking at a tag's own switch and not at its parents, so a
    // tag beneath a hidden node is counted too.
    static int TagsShown(const Node& node) {
        int count = node.Name() == "objTag" && node.IsActive();
        for (const Node* child : node.Children()) count += TagsShown(*child);
        return count;
    }
    static std::shared_ptr<UIZVpassPopupController> OpenPass(int bestScore) {
        Managers::Data().BestScore = bestScore;
        const auto pass = PopupController::CreatePopup<UIZVpassPopupController>();
        // Ends up as the id after the last row whose score is reached, or 1 when no row is, which
        // includes an empty table.
        int firstAhead = 1;
        for (const EndlessPassRewardData& row : TableLoader<CustomGameDataCenter>::Table()->EndlessPassReward.Values())
            if (row.CondScore <= bestScore) firstAhead = row.Id + 1;
        pass->GenerateRewardSlots(firstAhead);
        StepFrames(2);
        return pass;
    }
};

TEST_F(LaddersTest, TheScorePassShowsNewBallsAsNewThoughItGrantsThemAtOnce) {
    const auto pass = OpenPass(27);
    Press("btnClaimAll");
    ASSERT_TRUE(Shows("Panel_Reward"));
    // The balls are granted by the same press, so a panel that looked up ownership afterwards
    // would tag them as already owned.
    EXPECT_EQ(TagsShown(*Scenes::Find("Panel_Reward")), 0) << "a ball is marked as one the player had";
    EXPECT_EQ(ItemController::Amount(30002), 1);
    EXPECT_EQ(ItemController::Amount(30011), 1);
}

TEST_F(LaddersTest, AnEmptyPassOpensWithNothingToClaim) {
    TablesTest::EditRows(&CustomGameDataCenter::EndlessPassReward, [](auto& rows) { rows.clear(); });

    const auto pass = OpenPass(27);
    EXPECT_TRUE(Shows("objNothingToClaim"));
    // With no rows, the press must answer with a message and not open a reward panel.
    Press("btnClaimAll");
    EXPECT_TRUE(Shows("Panel_ToastMessage"));
}

}  // namespace
}  // namespace Orvane::UI
