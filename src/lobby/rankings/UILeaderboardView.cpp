/*
 * Draws a ranking: a recycled list of rows, the player's pinned row and the offline panel.
 * ShowRows stores the rows and refreshes the list, which draws them through GetItemCount and
 * SetCell. List rows and the pinned row share one slot type, so both pass through Show. Where
 * there are tabs, SetOnScoreTab has to come before ShowRows, because a cell takes the icon of the
 * tab that is set when it is filled.
 */
#include "lobby/rankings/UILeaderboardView.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/connectivity/BrelInternet.h"
#include "services/flow/GameService.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UILeaderBoardListSlotView, Component, _textRank, _textName, _textScore, _arrObjBg1st, _arrObjBg2nd,
                 _arrObjBg3rd, _objBgPlayer, _imgIcon)
ORVANE_COMPONENT(UILeaderboardView, PopupView, userLeaderboard, btnScoreTab, btnStarTab, _recyclableScrollRect,
                 _objLeaderboardInfo, _objOfflineMode, _objListPanel, _objEmpty, _objScoreTab, _objStarTab, _tabIcons)

void UILeaderBoardListSlotView::Show(const RankData& row) {
    SetRanking(row.rank);
    _textRank->SetText(ToString(row.rank));
    _textName->playersText = true;
    _textName->SetText(row.nickName);
    _textScore->SetText(ToString(row.score));
    _objBgPlayer->SetActive(row.playerId == GameService::Session().PlayerId);
}

void UILeaderBoardListSlotView::ShowOwn(std::optional<int> rank, int score, int length) {
    // Rank -1 matches none of the places 1 to 3, so their backgrounds stay off. The text "-1" is
    // replaced below, by "-" at score 0 or else by "200+" for a length of 200.
    Show({.rank = rank.value_or(-1),
          .nickName = GameService::UserData().nickName,
          .playerId = GameService::Session().PlayerId,
          .score = score});
    if (!rank) _textRank->SetText(score == 0 ? "-" : Format("{0}+", length));
}

void UILeaderBoardListSlotView::SetIcon(const Sprite& icon) {
    if (_imgIcon) _imgIcon->sprite = icon;
}

void UILeaderBoardListSlotView::SetRanking(int rank) {
    int place = 0;
    // Each place is switched both on and off, since a recycled cell may still show its former
    // rank: for rank 2 the second set goes on, the first and third go off.
    for (const auto* backgrounds : {&_arrObjBg1st, &_arrObjBg2nd, &_arrObjBg3rd}) {
        ++place;
        for (const Handle<Node>& background : *backgrounds) background->SetActive(rank == place);
    }
}

void UILeaderboardView::OnCreate() {
    PopupView::OnCreate();
    _recyclableScrollRect->Initialize(this);
    _recyclableScrollRect->onValueChanged.Connect(this, &UILeaderboardView::CheckLeaderboardInfo);
}

void UILeaderboardView::ShowRows(std::vector<RankData> rows, bool received) {
    _rows = std::move(rows);
    _objEmpty->SetActive(received && _rows.empty());
    _recyclableScrollRect->Refresh();
}

void UILeaderboardView::SetCell(Node& cell, int index) {
    auto* slot = cell.TryGet<UILeaderBoardListSlotView>();
    if (!slot) return;
    slot->Show(_rows.at(index));
    if (_tabIcons.size() == 2) slot->SetIcon(_tabIcons[_onScoreTab ? 0 : 1]);
}

void UILeaderboardView::SetVisibleOfflineMode(bool offline) {
    _objOfflineMode->SetActive(offline);
    _objListPanel->SetActive(!offline);
}

bool UILeaderboardView::CheckOnline() {
    const bool online = Brel::BrelInternet::StaticShared().CheckConnectivity();
    SetVisibleOfflineMode(!online);
    return online;
}

void UILeaderboardView::SetOnScoreTab(bool onScoreTab) {
    if (_objScoreTab) _objScoreTab->SetActive(onScoreTab);
    if (_objStarTab) _objStarTab->SetActive(!onScoreTab);
    _onScoreTab = onScoreTab;
    if (_tabIcons.size() == 2) userLeaderboard->SetIcon(_tabIcons[onScoreTab ? 0 : 1]);
}

void UILeaderboardView::CheckLeaderboardInfo() {
    const RecyclableList& list = *_recyclableScrollRect;
    // Shown until the list is scrolled past its top padding: with a padding of 20 it is there at
    // 20 and gone at 21.
    _objLeaderboardInfo->SetActive(list.Content().AnchoredPosition().y <= list.padding.top);
}

}  // namespace Orvane::UI
