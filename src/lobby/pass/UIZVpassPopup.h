#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "services/items/ItemData.h"
#include "services/screens/PopupController.h"

namespace Orvane {
class ScrollView;
struct EndlessPassRewardData;
}  // namespace Orvane

namespace Orvane::UI {

class ItemIconView;

/// Shows a reward of the score pass; a ball has no count.
void ShowPassReward(ItemIconView& view, const EndlessPassRewardData& row);

/// One rung of the score pass.
class UIZVPassRewardSlotView : public Component {
public:
    Handle<Button> btnClaim;

    /// `currentId` is the row that the player is working towards.
    void Init(const EndlessPassRewardData& row, int currentId, bool onRight);
    /// What waits to be claimed here.
    const std::optional<ItemData>& Item() const { return _item; }
    /// Marks it as claimed.
    void Complete();

    void Describe(Fields& fields) override;

private:
    Handle<ItemIconView> _icon;
    Handle<Text> _textTarget;
    Handle<Node> _card, _objReached, _objCurrent, _objLock, _objClaimed;
    std::optional<ItemData> _item;
    int _id = 0;
};

class UIZVpassPopupView : public PopupView {
public:
    Handle<ScrollView> scroll;
    Handle<Button> btnInfo, btnClaimAll;
    /// Covers the claim-all button's green while there is nothing to claim.
    Handle<Node> objNothingToClaim;
    Handle<Text> textBest;
    Template srcSlot;

    void Describe(Fields& fields) override;
};

/// The score pass: a ladder of rewards for the best endless score, each claimed once.
class UIZVpassPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_ZVpass";

    /// Builds the ladder; the rows before `id` have been reached.
    void GenerateRewardSlots(int id);

private:
    void Initialize(PopupView& view) override;
    void GetItem(UIZVPassRewardSlotView& slot);
    void AllReceive();
    void FinishClaim(bool cloud);
    void RefreshClaimAll();

    std::vector<Handle<UIZVPassRewardSlotView>> _slots;
};

}  // namespace Orvane::UI
