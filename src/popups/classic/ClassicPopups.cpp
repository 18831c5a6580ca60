/*
 * Fills the older popups and turns their buttons into answers. The choice between two runs is kept
 * in the controller, to be read once the popup has closed, while the exit popup answers through
 * its result. Initialize prepares the buttons, and the text setters are called by whoever opens
 * the popup.
 */
#include "popups/classic/ClassicPopups.h"

#include "engine/core/Format.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/text/UIPopupView.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIContinueDataPopupView, PopupView, btnFirst, btnSecone, objFirst, objSecond, textOkay, textCancel)

void UILegacyResultPopupController::SetText(int score) {
    auto& view = GetView<UIPopupView>();
    const int best = Managers::Data().BestScore;
    // The best score already includes this run, so equality marks a record: a new best of 500
    // compares 500 with 500. Equalling the old best counts too.
    view.SetObject(score == best);
    view.SetTitle(std::to_string(score));
    view.SetDescription(std::to_string(best));
}

void UIContinueDataPopupController::Initialize(PopupView& popupView) {
    PopupController::Initialize(popupView);
    const auto& view = GetView<UIContinueDataPopupView>();
    view.btnFirst->onClick.Connect(this, [this] { Choose(true); });
    view.btnSecone->onClick.Connect(this, [this] { Choose(false); });
    // Brings the two marks into line with the default choice, whichever of them the template has
    // switched on.
    Choose(true);
}

// The okay text belongs to the previous run and the cancel text to the current one.
void UIContinueDataPopupController::SetText(int previousLine, int currentLine) {
    const auto& view = GetView<UIContinueDataPopupView>();
    view.textOkay->SetText(Localize("ContinueData_Line", previousLine));
    view.textCancel->SetText(Localize("ContinueData_Line", currentLine));
}

// Only marks a run and does not close the popup, so the player can change their mind. Just one of
// the two marks is on at a time.
void UIContinueDataPopupController::Choose(bool previous) {
    _isPreviousChosen = previous;
    const auto& view = GetView<UIContinueDataPopupView>();
    view.objFirst->SetActive(previous);
    view.objSecond->SetActive(!previous);
}

void UIExitPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    // Init and OnClickOkay both count on this swap; without it the captions would sit on the wrong
    // answers.
    GetView<UIPopupView>().SwapBtn();
}

void UIExitPopupController::Init(std::string_view title, std::string_view desc, std::string_view okay,
                                 std::string_view cancel) {
    auto& view = GetView<UIPopupView>();
    view.SetTitle(title);
    view.SetDescription(desc);
    view.SetOkaytext(okay);
    view.SetCancelText(cancel);
    view.SetPanel();
}

void UIExitPopupController::OnClickOkay() {
    // Taken out before the answer is given, so it runs once at most, and the local copy stays
    // valid whatever the answer sets off.
    const auto action = std::exchange(_onClose, nullptr);
    // After the swap this handler belongs to the drastic choice, hence true.
    SetTaskResult(true);
    if (action) action();
}

void UIUpdatePopupController::SettingStr(std::string_view title, std::string_view desc) {
    GetView().SetTitle(title);
    GetView().SetDesc(desc);
}

}  // namespace Orvane::UI
