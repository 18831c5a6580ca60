#pragma once

#include "engine/scene/Template.h"
#include "services/flow/GameResultData.h"
#include "services/screens/PopupController.h"

namespace Orvane {
class Animator;
}

namespace Orvane::UI {

class StageInfoButtonView;

class GameClearPopupView : public PopupView {
public:
    /// Has a state "{0}Star" for each number of stars.
    Handle<Animator> starAnim;
    Handle<Node> rectContentGetItem, objGroupClearTime;
    Handle<Text> textClearTime, textEmptyItemMessage;
    Handle<StageInfoButtonView> stageInfoButtonView;
    Template srcItemIconView;

    void Describe(Fields& fields) override;
};

/// Celebrates a cleared stage with its stars and what was won. Open it before the result raises the player's level.
class GameClearPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_GameClear";

    void Show(const GameResultData& result);

private:
    void SettingStageInfo();
    void SetGetEventItems(const std::vector<ItemData>& items);
    /// Touches are blocked until the last star has landed.
    Task<> PlayStars(int starCount);
};

}  // namespace Orvane::UI
