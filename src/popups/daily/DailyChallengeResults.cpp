/*
 * Fills the two popups that end a daily challenge: one sets the new score against the recorded
 * best, the other shows a message and lets the player go on.
 */
#include "popups/daily/DailyChallengeResults.h"

#include <algorithm>

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/DataStorageManager.h"
#include "services/records/PlayerRecords.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIDailyChallengeGameClearPopupView, PopupView, textBestRecord, textCurrentScore, objNewRecord)
ORVANE_COMPONENT(UIDailyChallengeGiveUpPopupView, PopupView, textContent, btnContinue)

void UIDailyChallengeGameClearPopupController::SettingUI(const GameResultData& result) {
    const auto& view = GetView<UIDailyChallengeGameClearPopupView>();
    const int best = PlayerRecord<UserDailyChallengeData>().score;
    // Equalling the best is not a record. With a best of 40, a score of 55 shows the badge and 55
    // in both texts, while a score of 40 shows no badge.
    view.objNewRecord->SetActive(best < result.score);
    view.textBestRecord->SetText(
        Format("{0} : {1:D2}", Localize("DailyChallenge_Best_Score_2"), std::max(best, result.score)));
    view.textCurrentScore->SetText(Format("{0:D2}", result.score));
}

void UIDailyChallengeGiveUpPopupView::OnCreate() {
    PopupView::OnCreate();
    // Continuing is handled as a cancel, which this popup's controller answers with true.
    btnContinue->onClick.Connect(this, [this] { OnClickCancel(); });
}

void UIDailyChallengeGiveUpPopupController::SetContentText(std::string_view message) {
    GetView<UIDailyChallengeGiveUpPopupView>().textContent->SetText(message);
}

}  // namespace Orvane::UI
