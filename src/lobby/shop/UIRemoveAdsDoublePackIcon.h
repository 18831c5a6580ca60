#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// A page's button for the no-advertisements pack, shown until the player owns that.
class UIRemoveAdsDoublePackIcon : public Component {
public:
    /// A new icon in `column`; null for a player who owns the pack or has not reached its level.
    static UIRemoveAdsDoublePackIcon* Create(Node& column);

    void Refresh();
    /// Opens the pack's popup unasked when the player's level has just reached one of its offers.
    Task<> CheckPopup();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    Task<> OnClickEvent();
};

namespace DoubleAdPackUtils {

/// Notes the player's total level, and answers whether it has moved on to one at which the pack is offered. Never at
/// the first call of a run.
bool TakeDueOffer();

}  // namespace DoubleAdPackUtils
}  // namespace Orvane::UI
