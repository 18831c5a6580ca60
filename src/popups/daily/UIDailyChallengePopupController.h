#pragma once

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UIDailyChallengePopupView : public PopupView {
public:
    Template srcReward;
    Handle<Node> content;
    Handle<Text> textBestScore;
    Handle<Button> btnPlay, btnShowAd, btnClaimReward;

    void Describe(Fields& fields) override;
};

/// Shows the day's best score on the ladder of rewards, pays what it has reached, and starts a game: the day's first
/// for free, the others for an advertisement.
class UIDailyChallengePopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_DailyChallenge";

    /// Every button then claims and closes with true, and the back key does nothing.
    void SettingOnlyReward();

    void OnClickOkay() override { Leave(true); }
    void OnClickCancel() override { Leave(false); }

private:
    void Initialize(PopupView& view) override;
    void CreateRewardSlots();
    void RefreshButtons();
    void Leave(bool result);
    Task<> Claim();

    bool _onlyReward = false;
};

}  // namespace Orvane::UI
