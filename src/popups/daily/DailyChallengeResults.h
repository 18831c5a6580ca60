#pragma once

#include "services/flow/GameResultData.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UIDailyChallengeGameClearPopupView : public PopupView {
public:
    Handle<Text> textBestRecord, textCurrentScore;
    Handle<Node> objNewRecord;

    void Describe(Fields& fields) override;
};

/// The score of a cleared daily challenge beside the day's best.
class UIDailyChallengeGameClearPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_DailyChallengeClear";

    /// Call it before the result is recorded.
    void SettingUI(const GameResultData& result);
};

class UIDailyChallengeGiveUpPopupView : public PopupView {
public:
    Handle<Text> textContent;
    Handle<Button> btnContinue;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// Asks whether to give up a daily challenge. Unlike other popups it answers false for okay, and true to play on.
class UIDailyChallengeGiveUpPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_DailyChallengeOver";

    void SetContentText(std::string_view message);
    void OnClickOkay() override { SetTaskResult(false); }
    void OnClickCancel() override { SetTaskResult(true); }
};

}  // namespace Orvane::UI
