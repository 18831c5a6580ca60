#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "popups/play/PlayPopupController.h"

namespace Orvane::UI {

class StageInfoButtonView;
class UIToggleItemIndicatorController;

class UIPlaySelectBoostPopupView : public PopupView {
public:
    Handle<Node> transContent, transSerialContent;
    Template srcItemIconView, srcItemIndicatorToggleSelector;
    Handle<Button> btnSerialWinBonusInfo;
    Handle<StageInfoButtonView> stageInfoButtonView;

    void SetSerialWinCount(int count);
    /// Shows the streak, or the level from which there will be one.
    void SetSerialWinLock(bool locked, int unlockLevel);
    /// Shrinks a row of more than three toggles.
    void CheckGridScale();

    void Describe(Fields& fields) override;

private:
    Handle<Text> _textSerialWin, _textLockedLevel;
    std::vector<Handle<Node>> _arrCrownObject;
    Handle<Node> _objUnlockedSerialWinBonus, _objLockedSerialWinBonus;
    OptionalHandle<Node> _objSerialBonusEmpty;
};

/// The standard play-entry popup: the coming level, the win streak and a toggle for each boost. It introduces every
/// boost that is new to the player.
class UIPlaySelectBoostPopupController : public PlayPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SelectBoostItem";

    std::vector<ItemData> GetActiveBoostItemList() const override;
    /// Spends one of each chosen boost that is not unlimited.
    void PreProcessOnLoadScene() override;

protected:
    void Initialize(PopupView& view) override;
    virtual void CreateSerialWinBonusItem();
    /// The title and the difficulty badge.
    virtual void ShowStage();
    /// Ends with the boost switched on.
    virtual Task<> IntroduceBoost(std::shared_ptr<UIToggleItemIndicatorController> toggle, float delay);
    Node& AddBonusIcon(const ItemData& item);

private:
    struct ChosenBoost {
        int itemId;
        bool free;
    };

    void ConfirmChoice() override { _confirmed = ChosenBoosts(); }
    /// As the toggles stand now, or as they stood when the player confirmed.
    std::vector<ChosenBoost> ChosenBoosts() const;
    void CreateToggleItem();
    Task<> IntroduceNewBoosts();

    std::vector<std::shared_ptr<UIToggleItemIndicatorController>> _listToggleItemController;
    std::optional<std::vector<ChosenBoost>> _confirmed;
};

}  // namespace Orvane::UI
