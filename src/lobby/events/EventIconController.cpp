/*
 * Runs the gauges of the lobby's point events, from the points of the last game to the paid
 * reward. Those points sit both in the item model's amount and in the session's list of won items,
 * so the gauge shows the difference until TakePendingPoints removes them from the list. RewardTask
 * then asks PayReward for one reward at a time while the amount reaches the threshold. For a box,
 * that spends, grants and saves before anything is revealed.
 */
#include "lobby/events/EventIconController.h"

#include <algorithm>

#include "analytics/events/EventLogManager.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "lobby/events/BoxReveal.h"
#include "lobby/events/EventPopups.h"
#include "services/boxes/BoxRewardUtils.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {

void EventIconController::Initialize(EventIconView& view) {
    _view = view;
    _itemModel = ItemModelFactory::CreateOrGet(PointItemId());
    view.btnClick->onClick.Connect(this, &EventIconController::OnClickEvent);
    AddSubscription(_itemModel->ItemValue.Subscribe(&view, [this] { RefreshGauge(); }));
}

std::int64_t EventIconController::PendingPoints() const {
    std::int64_t points = 0;
    for (const ItemData& item : GameService::Session().GetEventItemList)
        if (item.itemId == _itemModel->ItemId) points += item.itemValue;
    return points;
}

std::int64_t EventIconController::TakePendingPoints() {
    const std::int64_t points = PendingPoints();
    std::erase_if(GameService::Session().GetEventItemList,
                  [this](const ItemData& item) { return item.itemId == _itemModel->ItemId; });
    return points;
}

Task<bool> EventIconController::CheckGetValue() {
    const std::int64_t points = PendingPoints();
    // Reading leaves the points pending, so the gauge rises after the label and not before it.
    if (points == 0) co_return false;
    co_return co_await _view->PlayGetValueAmount(points);
}

void EventIconController::RefreshGauge() {
    // With 25 points, 8 of them pending, and a threshold of 20 this shows 17/20; the floor covers
    // more pending points than the amount holds.
    const std::int64_t points = std::max<std::int64_t>(_itemModel->Amount() - PendingPoints(), 0);
    _view->SetProgress(static_cast<float>(points) / static_cast<float>(GetPointMax()));
    _view->textGaugeIndicator->SetText(Format("{0}/{1}", points, GetPointMax()));
}

Task<> EventIconController::RewardTask() {
    // One game may bring several rewards: 45 points against a fixed threshold of 20 pay twice and
    // leave 5.
    while (IsCanGetReward()) {
        TouchBlock block;
        co_await _view->PlayDoneAnim();
        block.Release();
        // A new week may have taken the points meanwhile.
        if (IsCanGetReward()) co_await PayReward(GetPointMax());
    }
}

int BoxEventController::PointItemId() const {
    return CommonStaticValue::Value(_keys.item);
}

int BoxEventController::GetPointMax() const {
    const int threshold = CommonStaticValue::Value(_keys.threshold);
    // Zero would divide by zero in RefreshGauge and keep IsCanGetReward true however much was
    // spent.
    if (threshold <= 0) throw std::runtime_error(Format("Common[{0}] must be above 0", _keys.threshold));
    return threshold;
}

void BoxEventController::OnClickEvent() {
    // With a reward due, threshold minus points would be zero or negative in the popup's text.
    if (!IsCanGetReward()) OpenPopup();
}

Task<> BoxEventController::PayReward(int cost) {
    const int boxId = CommonStaticValue::Value(_keys.box);
    const std::vector<ItemData> contents = BoxRewardUtils::GetBoxRewardItem(boxId);
    EventLogManager::Instance().AddItemTraceCacheItem(contents);
    // Spent with the grant, so that no save made during the reveal holds the one without the other.
    if (!ItemController::TryUseItem(_itemModel->ItemId, cost)) co_return;
    std::vector<ItemData> shown = GrantForReveal(contents);
    EventLogManager::Instance().LogItemTrace("event_reward");
    TouchBlock block;
    // Awaited under the block, so the save has ended before the player can act on the reveal.
    co_await GameService::SaveAllData();
    block.Release();
    co_await RevealBox(boxId, std::move(shown));
}

LevelEventController::LevelEventController()
    : BoxEventController({CommonKey::Level_Point_Id, CommonKey::Level_Point_Interval, CommonKey::Level_RewardBox_Id}) {}

void LevelEventController::OpenPopup() const {
    PopupController::CreatePopup<LevelEventPopupController>()->Show(_itemModel->Amount(), GetPointMax());
}

StarEventController::StarEventController()
    : BoxEventController(
          {CommonKey::StarBox_Point_Id, CommonKey::StarBox_Point_Interval, CommonKey::StarBox_RewardBox_Id}) {}

void StarEventController::OpenPopup() const {
    PopupController::CreatePopup<StarEventPopupController>()->Show(_itemModel->Amount(), GetPointMax());
}

}  // namespace Orvane::UI
