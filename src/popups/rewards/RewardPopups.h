#pragma once

#include <span>
#include <vector>

#include "services/items/ItemData.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class ItemBox;
class ItemIconController;
class RewardRevealView;

/// Shows items that have been won, one after the other, until a last tap closes it with true. It runs on real time, so
/// also over a stopped game, and grants nothing: create it, call SettingRewardItems, then StartReward, and await it.
class RewardRevealController : public PopupController {
public:
    /// Equal items are added up and invisible ones left out. Call it before granting them.
    void SettingRewardItems(std::span<const ItemData> listItem);
    /// Without anything to show, the popup closes at once.
    void StartReward();
    bool IsEmpty() const { return _listItemIconController.empty(); }

protected:
    void Initialize(PopupView& view) override;
    RewardRevealView& View() const;
    /// Shows `prompt` until the next tap.
    Task<> AwaitTap(Handle<Node> prompt);
    Task<> CloseAtNextTap();

    // The steps at which the three reveals differ.
    virtual void OnIconCreated(ItemIconController&) {}
    virtual Task<> BeforeIcons() { co_return; }
    virtual void BeforeIcon(int /*index*/) {}
    virtual Task<> AfterIcons() { co_return; }

    std::vector<std::shared_ptr<ItemIconController>> _listItemIconController;

private:
    Task<> Reveal();
};

/// A reveal whose grid follows a long list down, and can be scrolled afterwards.
class ScrollingRewardController : public RewardRevealController {
protected:
    Task<> BeforeIcons() override;
    void BeforeIcon(int index) override;
    Task<> AfterIcons() override;
};

/// The general reward. Items that the player holds at their maximum turn into what they convert to.
class UIRewardPopupController final : public ScrollingRewardController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_Reward";

    /// Shows one ball, in place of SettingRewardItems and StartReward.
    void SettingRewardBall(int index);

private:
    void OnIconCreated(ItemIconController& icon) override;
    Task<> AfterIcons() override;
};

/// The reward for coming through the first stages.
class UIAngelRewardPopupController final : public ScrollingRewardController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_Reward_GuardianAngel";

    void SetText(int num);
};

/// A reward that comes out of a box, which a tap opens. The back key does nothing.
class UIRewardBoxPopupController final : public RewardRevealController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_BoxReward";

    /// An unknown box leaves the reveal without one.
    void SettingBoxType(int boxId);

private:
    void Initialize(PopupView& view) override;
    Task<> BeforeIcons() override;

    Handle<ItemBox> _itemBox;
};

}  // namespace Orvane::UI
