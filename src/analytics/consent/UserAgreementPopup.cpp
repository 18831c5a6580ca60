/*
 * Runs the consent popup as a single wait. Initialize builds a row for each policy and must come
 * first, since the rows and the toast are used from then on. ShowPopupAsync shows the screen and
 * waits on _closed, which the continue button completes at once and the agree-all button after a
 * short delay, and then turns the switches into decisions. Flipping a switch re-evaluates the
 * continue button and, for an optional policy, shows a toast.
 */
#include "analytics/consent/UserAgreementPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "platform/Device.h"

namespace Orvane::Brel {
namespace {

constexpr std::size_t RowsWithoutScrolling = 3;
constexpr float AllAgreeCloseSeconds = 0.25f;

void SetLabel(Text& label, std::string_view text, Font font) {
    label.SetText(text);
    label.font = font;
}

}  // namespace

ORVANE_COMPONENT(UserAgreementToast, Component, _messageUi)
ORVANE_COMPONENT(PolicyItem, Component, _textUi, _detailBtn, _toggle)
ORVANE_COMPONENT(UserAgreementPopup, Component, _title, _continueBtnText, _allAgreeBtnText, _continueButton,
                 _allAgreeButton, _scrollView, _content, _curtain, _policyItemPrefab)

void UserAgreementToast::Initialize(UiElements uiElements, Font font) {
    _uiElements = std::move(uiElements);
    _messageUi->font = font;
}

// Two texts make four lines. An empty list, as when every policy is compulsory, still shows the
// time and the hint.
void UserAgreementToast::ShowAgreeToast(const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    lines.reserve(texts.size() + 2);
    for (const std::string& text : texts) lines.push_back(Format(_uiElements.agree, text));
    lines.push_back(Clock::Now().ToString(_uiElements.timeFormat));
    lines.push_back(_uiElements.againSetting);
    Show(Strings::Join(lines, "\n"));
}

void UserAgreementToast::ShowDisagreeToast(const std::string& text) {
    Show(Format(_uiElements.disagree, text));
}

void UserAgreementToast::Show(std::string_view message) {
    // Switching it off also ends the last message's wait.
    SetNodeActive(false);
    _messageUi->SetText(message);
    SetNodeActive(true);
    // Has to follow the switch-off above, which would otherwise end this wait along with the old
    // one.
    StartRoutine(HideLater());
}

Task<> UserAgreementToast::HideLater() {
    co_await DelayUnscaled(VisibleSeconds);
    SetNodeActive(false);
}

void PolicyItem::Initialize(Policy policy, Font font) {
    _policy = std::move(policy);
    SetLabel(*_textUi, _policy.text, font);
    _detailBtn->SetNodeActive(!_policy.url.empty());
    _detailBtn->onClick.Connect(this, [this] { Service<Platform::IDevice>::Get().OpenUrl(_policy.url); });
}

UserAgreementState PolicyItem::GetToggleState() const {
    return {_policy.page, _policy.compulsory, _toggle->IsOn(), Clock::UtcNow(), _policy.agreementType};
}

void UserAgreementPopup::OnCreate() {
    _continueButton->onClick.Connect(this, &UserAgreementPopup::Close);
    _allAgreeButton->onClick.Connect(this, &UserAgreementPopup::OnClickAllAgree);
}

void UserAgreementPopup::Initialize(const LocalizedUserAgreementContent& content, UserAgreementToast& toast,
                                    Font font) {
    SetLabel(*_title, content.uiElements.title, font);
    SetLabel(*_allAgreeBtnText, content.uiElements.allAgree, font);
    SetLabel(*_continueBtnText, content.uiElements.start, font);
    _toast = &toast;
    // The nodes and the handles to them are dropped together, so that _policyItems never refers to
    // rows of an earlier document.
    _content->DestroyChildren();
    _policyItems.clear();
    for (const Policy& policy : content.policies) {
        PolicyItem& row = _policyItemPrefab.Instantiate<PolicyItem>(&*_content);
        row.Initialize(policy, font);
        // The policy is captured by value, because the handler lives on after the caller's content
        // may be gone.
        row.ChangedToggle().Connect(this, [this, policy](bool isAgreed) { OnToggle(policy, isAgreed); });
        _policyItems.emplace_back(&row);
    }
    // Three rows stay fixed; a fourth turns scrolling on.
    _scrollView->vertical = _policyItems.size() > RowsWithoutScrolling;
}

Task<std::vector<UserAgreementState>> UserAgreementPopup::ShowPopupAsync(Cancellation cancellation) {
    if (IsVisible()) throw std::logic_error("Popup is already visible");
    // Each showing needs a fresh completion, as the last one stays completed and would end the
    // wait at once. It is replaced before the popup is visible, so no click can land on the old
    // one.
    _closed = {};
    // Rows keep their switches between showings, and agreeing to all changes them without an
    // event, so the button may be out of date here.
    UpdateContinueButton();
    SetVisible(true);
    // Hides the popup however the wait ends, by a result or by an exception. The handle covers a
    // popup that was destroyed in the meantime, which a plain pointer to this would not.
    const ScopeExit hide([popup = Handle<UserAgreementPopup>(this)] {
        if (popup) popup->SetVisible(false);
    });
    co_await cancellation.Watch(_closed.Wait());

    std::vector<UserAgreementState> states;
    states.reserve(_policyItems.size());
    for (const auto& row : _policyItems) states.push_back(row->GetToggleState());
    co_return states;
}

bool UserAgreementPopup::IsVisible() const {
    return GetNode().IsActive();
}

void UserAgreementPopup::SetVisible(bool visible) {
    _curtain->SetActive(visible);
    SetNodeActive(visible);
}

void UserAgreementPopup::UpdateContinueButton() {
    // With no compulsory policy the button is enabled from the start, because none_of is true when
    // nothing matches.
    _continueButton->SetInteractable(
        std::ranges::none_of(_policyItems, [](const auto& row) { return row->NeedsCompulsoryAgreement(); }));
}

void UserAgreementPopup::OnToggle(const Policy& policy, bool isAgreed) {
    UpdateContinueButton();
    if (policy.compulsory) return;
    isAgreed ? _toast->ShowAgreeToast({policy.text}) : _toast->ShowDisagreeToast(policy.text);
}

void UserAgreementPopup::OnClickAllAgree() {
    // Further clicks during the closing delay are ignored, so the toast is shown and the close
    // scheduled just once.
    if (IsRoutineRunning(_closing)) return;
    std::vector<std::string> optionalTexts;
    for (const auto& row : _policyItems) {
        // With the event, every optional row would raise a toast of its own; one toast below names
        // them all.
        row->AgreeWithoutToggleEventInvoke();
        if (!row->GetPolicy().compulsory) optionalTexts.push_back(row->GetPolicy().text);
    }
    _closing = StartRoutine(CloseSoon());
    _toast->ShowAgreeToast(optionalTexts);
}

Task<> UserAgreementPopup::CloseSoon() {
    co_await DelayUnscaled(AllAgreeCloseSeconds);
    Close();
}

void UserAgreementPopup::Close() {
    // Can be reached twice in one showing, when the player presses continue during the 0.25
    // seconds after agreeing to all. The Try form lets the second call pass without effect.
    _closed.TrySetResult();
}

}  // namespace Orvane::Brel
