/*
 * Lists the ball collections and lets the player claim each one and then switch it on or off. The
 * view fills the tally and makes an item for each table row; from there an item works alone, with
 * Init measuring its goal and SetStat showing where it stands. Claims go into the shared saved
 * data, which is stored at each claim and again on closing, while the switches are kept as
 * preferences.
 */
#include "lobby/balls/UIBallCollectionPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "gameplay/shell/Managers.h"
#include "lobby/balls/BallCollecting.h"
#include "lobby/balls/BallSelectItem.h"
#include "platform/Preferences.h"
#include "services/Identifiers.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/CustomGameDataCenter.h"

namespace Orvane::UI {
namespace {

/// It doubles the lines of a run, so it cannot change while one is saved.
constexpr int DoubleLineCollection = 100;

}  // namespace

ORVANE_COMPONENT(BallTally, Component, _textCollect, _textAll, _textShare)
ORVANE_COMPONENT(BallCollectionItem, Component, _btnClaim, _btnToggle, _imageBuff, _textReward, _txtNum, _textProgress,
                 _objCount, _objBalls, _objLock, _backgroundOn, _srcCondition, _nameColors)
ORVANE_COMPONENT(UIBallCollectionPopupView, PopupView, _tally, _content, _ballCollectionItem)

void BallTally::Refresh() {
    const int owned = BallCollecting::OwnedCount(), all = BallCollecting::TotalCount();
    _textCollect->SetText(std::to_string(owned));
    _textAll->SetText(std::to_string(all));
    _textShare->SetText(BallCollecting::ShareText(owned, all));
}

void BallCollectionItem::Init(const BallCollectionData& collection) {
    _id = collection.Id;
    // Measured once, and before SetStat, which relies on it.
    _achieved = BallCollecting::IsAchieved(collection);
    GetNode().SetName(Format("collection{0}", _id));
    _textReward->SetText(Localize(collection.DescStringId));
    _imageBuff->sprite = Sprite::Get(collection.BuffIcon);

    const int needed = collection.CondBallCount;
    _objCount->SetActive(needed != 0);
    if (needed != 0) {
        _txtNum->SetText(Localize("BallCollection_Own", needed));
        // Owning 12 where 10 are needed shows "10 / 10".
        _textProgress->SetText(Format("{0} / {1}", std::min(BallCollecting::OwnedCount(), needed), needed));
    } else {
        SetList(collection.CondBallId);
    }

    _btnClaim->onClick.Connect(this, &BallCollectionItem::OnClickBtn);
    // Set silently and before the handler is connected: showing the stored state is not a press,
    // and OnClickToggleBtn would write it back or refuse it with a message.
    _btnToggle->SetOnWithoutNotify(DataManager::OnCollection(_id));
    _btnToggle->onValueChanged.Connect(this, &BallCollectionItem::OnClickToggleBtn);
    SetStat();
}

void BallCollectionItem::SetList(const std::vector<int>& ballItems) {
    for (const int itemId : ballItems) {
        const int ballId = itemId - BallItemBase;
        const bool owned = BallCollecting::Owns(ballId);
        const Node& condition = _srcCondition.Instantiate(&*_objBalls);
        ShowBall(*condition.FindInChildren<Image>(), ballId, owned, condition.Find("lock"));
        Text& name = *condition.FindInChildren<Text>();
        name.SetText(Localize(Format("Ball_{0}", ballId)));
        name.color = _nameColors.at(owned ? 1 : 0);
    }
}

// Exactly one of the switch, the claim button and the lock is shown. The claim is asked before the
// goal, so a claimed collection keeps its switch even when _achieved is false.
void BallCollectionItem::SetStat() {
    const bool claimed = BallCollecting::IsClaimed(_id);
    _backgroundOn->SetActive(claimed);
    _btnToggle->SetNodeActive(claimed);
    _btnClaim->SetNodeActive(!claimed && _achieved);
    _objLock->SetActive(!claimed && !_achieved);
}

void BallCollectionItem::OnClickBtn() {
    // Inserted before SetStat, which reads the claim back through IsClaimed.
    Managers::Data().CollectionReward.insert(_id);
    Managers::Data().SaveCustomStorage(false).Detach();
    SetStat();
}

void BallCollectionItem::OnClickToggleBtn(bool on) {
    if (_id == DoubleLineCollection && !Managers::Data().LegacySaveData.empty()) {
        // The switch has already moved, so it is put back, silently to keep this handler from
        // running again. The preference stays as it was.
        _btnToggle->SetOnWithoutNotify(!on);
        ToastMessage::Message(Localize("sysmsg_BallCollection_x2_unavailable"));
        return;
    }
    Prefs::SetInt(Format("Collection_Toggle_{0}", _id), on ? 1 : 0);
}

void UIBallCollectionPopupView::OnStart() {
    _tally->Refresh();
    for (const BallCollectionData& row : TableLoader<CustomGameDataCenter>::Table()->BallCollection.Values())
        _ballCollectionItem.Instantiate<BallCollectionItem>(&*_content).Init(row);
}

void UIBallCollectionPopupController::Dispose() {
    PopupController::Dispose();
    // The save is started but not waited for, so closing does not depend on its end.
    Managers::Data().SaveCustomStorage(false).Detach();
}

}  // namespace Orvane::UI
