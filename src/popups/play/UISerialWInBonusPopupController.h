#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UISerialWinBonusView : public PopupView {
public:
    /// A row of icons for each length of streak, from 1.
    std::vector<Handle<Node>> rowSerialWin;
    Template srcItemIconView;
    int iconsPerRow = 3;

    void Describe(Fields& fields) override;
};

/// Shows what each length of win streak brings into a game.
class UISerialWInBonusPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SerialWinBonus";

private:
    void Initialize(PopupView& view) override;
};

}  // namespace Orvane::UI
