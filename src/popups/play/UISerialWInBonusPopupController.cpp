/*
 * Fills each row once, when the popup is initialised, with icons for the items that its streak
 * length brings.
 */
#include "popups/play/UISerialWInBonusPopupController.h"

#include "engine/scene/Fields.h"
#include "services/items/TableRewards.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UISerialWinBonusView, PopupView, rowSerialWin, srcItemIconView, iconsPerRow)

void UISerialWInBonusPopupController::Initialize(PopupView& popupView) {
    PopupController::Initialize(popupView);
    const auto& view = GetView<UISerialWinBonusView>();
    for (int streak = 0; const auto& row : view.rowSerialWin) {
        // The count goes up before the lookup, so the first row asks for key 1, and a missing
        // table row leaves its icon row unfilled without shifting later ones.
        const SerialWinBonusData* bonus = Tables().SerialWinBonus.GetData(++streak);
        if (!bonus) continue;
        for (const ItemData& item : ToItems(bonus->BonusItem))
            if (row->ChildCount() < view.iconsPerRow) ItemIconController::Create(view.srcItemIconView, *row, item);
    }
}

}  // namespace Orvane::UI
