#pragma once

#include <optional>
#include <vector>

#include "analytics/backend/FirebaseFunctionManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RecyclableList.h"
#include "services/screens/PopupView.h"

namespace Orvane {
class Image;
}  // namespace Orvane

namespace Orvane::UI {

/// One row of a ranking, in the list or pinned beside it.
class UILeaderBoardListSlotView : public Component {
public:
    void Show(const RankData& row);
    /// The player's own row. Without a rank it says that the player is beyond the list's `length`, or has no score.
    void ShowOwn(std::optional<int> rank, int score, int length);
    /// The mark beside the score, which says what is counted.
    void SetIcon(const Sprite& icon);

    void Describe(Fields& fields) override;

private:
    void SetRanking(int rank);

    Handle<Text> _textRank, _textName, _textScore;
    std::vector<Handle<Node>> _arrObjBg1st, _arrObjBg2nd, _arrObjBg3rd;
    Handle<Node> _objBgPlayer;
    OptionalHandle<Image> _imgIcon;
};

/// What every ranking shows: the list, the player's own row, and a panel that takes their place while offline.
class UILeaderboardView : public PopupView, public IListDataSource {
public:
    Handle<UILeaderBoardListSlotView> userLeaderboard;
    OptionalHandle<Button> btnScoreTab, btnStarTab;

    /// Stays where the list has been scrolled to. Only a list that has come (`received`) and is empty says that there
    /// are no scores; without one, nothing is claimed.
    void ShowRows(std::vector<RankData> rows, bool received);
    void ScrollToTop() { _recyclableScrollRect->ReloadData(); }
    void SetVisibleOfflineMode(bool offline);
    /// Tests the connection, and shows the panel that fits.
    bool CheckOnline();
    void SetOnScoreTab(bool onScoreTab);

    int GetItemCount() override { return static_cast<int>(_rows.size()); }
    void SetCell(Node& cell, int index) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void CheckLeaderboardInfo();

    Handle<RecyclableList> _recyclableScrollRect;
    Handle<Node> _objLeaderboardInfo, _objOfflineMode, _objListPanel, _objEmpty;
    OptionalHandle<Node> _objScoreTab, _objStarTab;
    /// With tabs, the rows' marks of the score tab and of the star tab.
    std::vector<Sprite> _tabIcons;
    bool _onScoreTab = true;
    std::vector<RankData> _rows;
};

}  // namespace Orvane::UI
