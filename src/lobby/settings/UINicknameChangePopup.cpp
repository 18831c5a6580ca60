/*
 * Takes a new nickname, judges it at each change and again on confirming, and saves it. Both
 * checks use Validate, and Feedback turns the code into the feedback line or an alert. An accepted
 * name goes into the user data first, then through RefreshUI into the nickname model, to which the
 * rankings subscribe. Saving comes last.
 */
#include "lobby/settings/UINicknameChangePopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/flow/GameService.h"
#include "services/loading/LoadingController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/localisation/TextFiltering.h"
#include "services/screens/SystemPopupController.h"

namespace Orvane::UI {
namespace {

std::string Nickname() {
    return GameService::UserData().nickName;
}

GameErrorCode Validate(std::string_view name) {
    // An empty name is decided here and does not reach the filter.
    return name.empty() ? GameErrorCode::NICKNAME_EMPTY : TextFiltering::Instance().ValidateNickname(name, Nickname());
}

/// Empty where there is nothing to say.
std::string Feedback(GameErrorCode code) {
    switch (code) {
        case GameErrorCode::SUCCESS: return Localize("ChangeName_Correct");
        case GameErrorCode::NICKNAME_BANNED_WORD:
        case GameErrorCode::NICKNAME_INVALID: return Localize("ChangeName_Reject_Invalid");
        case GameErrorCode::NICKNAME_TOSHORT: return Localize("ChangeName_Reject_ToShort");
        case GameErrorCode::NICKNAME_TOLONG: return Localize("ChangeName_Reject_ToLong");
        // Takes in the empty name: a field just opened says nothing, though the button is off.
        default: return {};
    }
}

}  // namespace

ORVANE_COMPONENT(UINicknameChangePopupView, PopupView, inputFieldNickName, textPlaceholder, textValidFeedback)

void UINicknameChangePopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    GetView<UINicknameChangePopupView>().inputFieldNickName->onValueChanged.Connect(
        this, &UINicknameChangePopupController::OnInputTextValueChanged);
    RefreshUI();
    // The popup is there to be typed into: the caret waits in the field from the start.
    GetView<UINicknameChangePopupView>().inputFieldNickName->Focus();
}

void UINicknameChangePopupController::RefreshUI() {
    auto& view = GetView<UINicknameChangePopupView>();
    view.inputFieldNickName->SetValueWithoutNotify("");
    // The field was emptied without an event, so the check is called by hand; it clears the
    // feedback and turns the confirm button off.
    OnInputTextValueChanged("");
    view.textPlaceholder->playersText = true;
    view.textPlaceholder->SetText(Nickname());
    ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.SetValue(Nickname());
}

void UINicknameChangePopupController::OnInputTextValueChanged(const std::string& text) {
    auto& view = GetView<UINicknameChangePopupView>();
    const GameErrorCode code = Validate(text);
    view.textValidFeedback->SetText(Feedback(code));
    view.btnOkay->SetInteractable(code == GameErrorCode::SUCCESS);
}

void UINicknameChangePopupController::OnClickOkay() {
    // Copied out first, because RefreshUI empties the field.
    const std::string name = GetView<UINicknameChangePopupView>().inputFieldNickName->Value();
    const GameErrorCode code = Validate(name);
    if (code == GameErrorCode::SUCCESS) GameService::UserData().nickName = name;
    // Comes after the name is stored, so that the placeholder and the model take the new one;
    // after a refusal they keep the old one.
    RefreshUI();

    if (code == GameErrorCode::SUCCESS) {
        RunTask(SaveAndClose());
    } else if (const std::string reason = Feedback(code); !reason.empty()) {
        SystemPopupController::Alert(reason, "", Localize("Common_Confirm")).Detach();
    }
}

Task<> UINicknameChangePopupController::SaveAndClose() {
    const LoadingScope loading(LoadingAlpha::None);
    co_await GameService::SaveAllData();
    // Given after the save has returned, so whoever awaits the popup, such as the settings, goes
    // on with the name already saved.
    SetTaskResult(true);
}

}  // namespace Orvane::UI
