/*
 * Checks the ranking popup from merging score lists up to the rows on screen, and a daily
 * challenge claim whose save fails. The popup tests first arrange identity, best score, function
 * replies or failures, then call OpenRanking, let simulated time run and read the scene. That
 * order matters, because opening the popup already asks the backend. Tests that open it in a loop
 * close it and restart before the next pass, so that no pass sees what the one before left behind.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "lobby/rankings/Ranking.h"
#include "lobby/rankings/UILeaderboardView.h"
#include "lobby/rankings/UIRankingPopupController.h"
#include "platform/Preferences.h"
#include "popups/daily/UIDailyChallengePopupController.h"
#include "popups/rewards/RewardViews.h"
#include "services/flow/GameService.h"
#include "services/loading/LoadingController.h"
#include "services/records/DataStorageManager.h"
#include "services/screens/TouchBlock.h"
#include "support/services/PlayerTest.h"

namespace Orvane::UI {
namespace {

using Platform::Facility;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

class RankingTest : public PlayerTest {
protected:
    // The three seconds give the request time to be answered, so callers can read rows right away.
    // A test that wants a failure or a prepared reply has to set it before calling this.
    static std::shared_ptr<UIRankingPopupController> OpenRanking() {
        Prefs::SetInt("FirstNickname", 1);
        const auto popup = PopupController::CreatePopup<UIRankingPopupController>();
        popup->SetScoreTab();
        StepSeconds(3);
        return popup;
    }
    static int RowCount() { return Scenes::FindComponent<UILeaderboardView>()->GetItemCount(); }
    // Counts calls by exact function name since recording began, whoever made them, so a test's
    // own posts are included.
    auto Calls(std::string_view function) {
        return std::ranges::count_if(Switches().records.functionCalls,
                                     [&](const auto& call) { return call.function == function; });
    }
};

// Merges a local score into a server list and looks for the player's own row, whose absence is
// written here as rank -1.
TEST_F(RankingTest, ThePlayerComesLastAmongEqualsAndDropsOffAFullList) {
    std::vector<RankData> rows;
    // The rows go in with the lowest score first, so the right ranks can only come from sorting.
    for (int score = 1; score <= 250; ++score) rows.push_back({.playerId = std::to_string(score), .score = score});

    // With scores 1 to 250, a score of 250 ties with one row and lands second. A score of 52 has
    // 199 rows at or above it and takes rank 200, the last place. A score of 51 has 200 such rows,
    // would be 201st and is cut off.
    for (const auto [score, rank] : {std::pair{999, 1}, {250, 2}, {52, 200}, {51, -1}}) {
        std::vector<RankData> merged = Ranking::Merge(rows, score);
        const RankData* own = Ranking::FindOwnRow(merged);
        EXPECT_EQ(own ? own->rank : -1, rank) << score;
        EXPECT_EQ(std::ssize(merged), Ranking::Length);
    }

    // The server's own row, with an older and lower score, gives way to the local best and is not shown twice.
    const std::string& self = GameService::Session().PlayerId;
    const std::vector<RankData> merged = Ranking::Merge(
        {{.playerId = "a", .score = 7}, {.nickName = "old name", .playerId = self, .score = 1, .clearTime = 3}}, 7);
    // The tie at 7 puts "a" first. The own row carries the current nickname instead of "old name",
    // and 1e8f instead of the server's clear time of 3, since that time belonged to the replaced
    // score.
    EXPECT_THAT(merged, ElementsAre(FieldsAre(1, _, "a", 7, _),
                                    FieldsAre(2, GameService::UserData().nickName.Value(), self, 7, 1e8f)));
}

TEST_F(RankingTest, RanksTwoPlayersAtOncePostsNothingAndKeepsTheListsForTenMinutes) {
    // Recording under a borrowed player id puts a second player into the backend. The own id must
    // be back before the popup opens, or the player would be taken for the rival.
    const std::string self = std::exchange(GameService::Session().PlayerId, "rival");
    Await(FirebaseFunctionManager::Instance().RecordEndlessLeaderboard(40));
    GameService::Session().PlayerId = self;
    // This best score of 30 exists only on the device, yet it must yield a row next to the rival's
    // 40.
    Prefs::SetInt(UIRankingPopupController::BestScoreKey, 30);

    const auto popup = OpenRanking();
    EXPECT_EQ(RowCount(), 2);
    popup->SetStarTab();
    // 590 seconds here and 10 more on the score tab make up the ten minutes since the star tab was
    // chosen. Up to then, changing tabs makes no new request.
    StepSeconds(590);
    popup->SetScoreTab();
    StepSeconds(10);
    EXPECT_EQ(Calls("onGetLeaderboard"), 1);

    popup->SetStarTab();
    popup->SetScoreTab();
    StepSeconds(3);
    EXPECT_EQ(Calls("onGetLeaderboard"), 2);
    // The one recorded post is the rival's from the start of the test, so showing the ranking sent
    // none.
    EXPECT_EQ(Calls("onRecordEndlessLeaderboard"), 1);
}

// Compares the number of rows shown for the same list with and without a score of 2 to the power
// of 40, which is too large for a 32-bit integer.
TEST_F(RankingTest, ACoPlayersRowThatDoesNotFitHidesNoOtherRow) {
    const auto row = [](std::string player, Json score) {
        return Json::Object({{"rank", 1}, {"nickName", player}, {"playerId", player}, {"score", score}});
    };
    const std::string now = Clock::UtcNow().ToString("o");
    int shown[2] = {};
    for (const bool withBadRow : {false, true}) {
        Json rows = Json::Array({row("a", 70), row("b", 50)});
        if (withBadRow) rows.Add(row("c", std::int64_t{1} << 40));
        // Both functions get the same reply, so the result does not depend on which list a tab
        // asks for.
        for (const char* function : {"onGetLeaderboard", "onGetEndlessLeaderboard"})
            Switches().functionReplies[function] =
                Json::Object({{"listRankData", rows}, {"remainTime", now}, {"serverTime", now}});
        const auto popup = OpenRanking();
        shown[withBadRow] = RowCount();
        popup->OnClickCancel();
        StepSeconds(2);
        Restart();
    }
    // Without this minimum, two empty lists would also pass the comparison that follows.
    EXPECT_GE(shown[0], 2);
    EXPECT_EQ(shown[1], shown[0]);
}

// Tells three replies apart. With no list at all, a best of 30 reads "200+"; with a null list and
// no score the rank is "-"; an empty list is a real ranking without rivals, so 30 comes first.
TEST_F(RankingTest, AReplyWithoutAListPlacesThePlayerNowhereAndAnEmptyListFirst) {
    const std::string now = Clock::UtcNow().ToString("o");
    const Json period = Json::Object({{"remainTime", now}, {"serverTime", now}});
    const Json nullList = Json::Object({{"listRankData", Json()}, {"remainTime", now}, {"serverTime", now}});
    const Json emptyList = Json::Object({{"listRankData", Json::Array({})}, {"remainTime", now}, {"serverTime", now}});
    for (const auto& [reply, best, rankText] :
         {std::tuple{period, 30, "200+"}, {nullList, 0, "-"}, {emptyList, 30, "1"}}) {
        Switches().functionReplies["onGetEndlessLeaderboard"] = reply;
        Prefs::SetInt(UIRankingPopupController::BestScoreKey, best);
        const auto popup = OpenRanking();
        const auto texts =
            Scenes::FindComponent<UILeaderboardView>()->userLeaderboard->GetNode().FindAllInChildren<Text>();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == rankText; }))
            << rankText;
        // Only the empty list gets a row, the player's own. The other two replies leave the list
        // without rows.
        EXPECT_EQ(RowCount(), std::string(rankText) == "1" ? 1 : 0);
        popup->OnClickCancel();
        StepSeconds(2);
        Restart();
    }
}

// The name holds a markup tag and an emoji. Finding it unchanged through PlainText shows that the
// tag was not read as formatting, and a positive width shows that the text could still be
// measured.
TEST_F(RankingTest, ARivalsNameIsShownAsWrittenAndWhatNoFontCanDrawIsNoFault) {
    const std::string self = std::exchange(GameService::Session().PlayerId, "rival");
    const std::string nickname = GameService::UserData().nickName;
    // Written into the shared backend by another game, past any check of this one.
    GameService::UserData().nickName = "<b>Ace\U0001F600";
    Await(FirebaseFunctionManager::Instance().RecordEndlessLeaderboard(40));
    GameService::Session().PlayerId = self;
    GameService::UserData().nickName = nickname;

    OpenRanking();
    const auto texts = Scenes::FindComponent<UILeaderboardView>()->GetNode().FindAllInChildren<Text>();
    const auto name = std::ranges::find(texts, "<b>Ace\U0001F600", &Text::PlainText);
    ASSERT_NE(name, texts.end());
    EXPECT_GT((*name)->PreferredWidth(), 0);
}

// Covers both ways the loading cover can end: the request fails, or it gets no answer and the
// player closes the popup.
TEST_F(RankingTest, TheCoverGoesAfterAFailureAndWithThePopup) {
    Fail(Facility::Functions);
    const auto popup = OpenRanking();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_FALSE(LoadingController::Get().IsLoadingActive());
    EXPECT_FALSE(Scenes::FindComponent<UILeaderboardView>()->GetNode().Find("objEmpty")->IsActive())
        << "a ranking that did not come is not an empty one";
    TakeFaults();

    // A stalled call does not return, so the cover is still up after two seconds and only closing
    // the popup can take it away.
    Stall(Facility::Functions);
    popup->SetStarTab();
    StepSeconds(2);
    EXPECT_TRUE(LoadingController::Get().IsLoadingActive());
    popup->OnClickCancel();
    StepSeconds(2);
    EXPECT_FALSE(LoadingController::Get().IsLoadingActive());
}

TEST_F(RankingTest, ADailyClaimWhoseSaveFailsLeavesInputFree) {
    // Starts without any daily record; creating the popup has to make one, which the assertion
    // below confirms before the record is used.
    DataStorageManager::Instance().FindStorage<UserDailyChallengeData>()->SetValue(nullptr);
    const auto popup = PopupController::CreatePopup<UIDailyChallengePopupController>();
    ASSERT_TRUE(DataStorageManager::Instance().FindValue<UserDailyChallengeData>());

    PlayerRecord<UserDailyChallengeData>().score = 20;
    popup->SettingOnlyReward();
    // Files fail only from here on, so the claim made on closing is the step that cannot be saved.
    Fail(Facility::Files);
    popup->OnClickCancel();
    StepSeconds(2);

    // The claim counts in memory although it was not written, so the same reward cannot be claimed
    // again in this session.
    EXPECT_EQ(int{PlayerRecord<UserDailyChallengeData>().rewardIndex}, 2);
    EXPECT_FALSE(TouchBlock::IsBlocked());
    // The save queue has told the player; the reward is shown, and the next save that succeeds keeps it with its mark.
    EXPECT_TRUE(Scenes::FindComponent<RewardRevealView>());
    Mend(Facility::Files);
    ASSERT_TRUE(Await(GameService::SaveUserDataOnly()));
    // What was only in memory is gone after this, so an index of 2 must come from the save that
    // succeeded.
    RestartAfterPowerCut();
    EXPECT_EQ(int{PlayerRecord<UserDailyChallengeData>().rewardIndex}, 2);
}

}  // namespace
}  // namespace Orvane::UI
