#pragma once

#include "lobby/events/EventIconView.h"
#include "services/items/ItemModel.h"
#include "services/screens/ControllerFactory.h"

namespace Orvane::UI {

/// Keeps a gauge showing one points item against a threshold, and pays a reward for every threshold's worth.
class EventIconController : public Controller {
public:
    /// Once, right after the controller is made. Its subscriptions end with the view.
    virtual void Initialize(EventIconView& view);

    /// Announces the points of the last game, which the gauge holds back until they are taken. False without any.
    Task<bool> CheckGetValue();
    /// Removes those points from the session's list of won items, and answers how many they were.
    std::int64_t TakePendingPoints();
    virtual void RefreshGauge();

    bool IsCanGetReward() const { return _itemModel->Amount() >= GetPointMax(); }
    /// Pays every reward that is due. Input is blocked except while a reveal waits for the player.
    Task<> RewardTask();

protected:
    virtual int PointItemId() const = 0;
    virtual int GetPointMax() const = 0;
    virtual void OnClickEvent() = 0;
    /// Shows and grants one reward, and spends `cost` points on it.
    virtual Task<> PayReward(int cost) = 0;

    Handle<EventIconView> _view;
    std::shared_ptr<ItemModel> _itemModel;

private:
    std::int64_t PendingPoints() const;
};

/// A gauge that fills towards a box. The Common table names its item, threshold and box.
class BoxEventController : public EventIconController {
protected:
    struct Keys {
        std::string_view item, threshold, box;
    };

    explicit BoxEventController(Keys keys) : _keys(keys) {}
    virtual void OpenPopup() const = 0;
    int GetPointMax() const final;

private:
    int PointItemId() const final;
    void OnClickEvent() final;
    Task<> PayReward(int cost) final;

    Keys _keys;
};

class LevelEventController final : public BoxEventController {
public:
    LevelEventController();

private:
    void OpenPopup() const override;
};

class StarEventController final : public BoxEventController {
public:
    StarEventController();

private:
    void OpenPopup() const override;
};

}  // namespace Orvane::UI
