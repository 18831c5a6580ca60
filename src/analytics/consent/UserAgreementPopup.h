#pragma once

#include "analytics/consent/UserAgreementService.h"
#include "engine/core/Handle.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

// The framework's ready-made consent screens. UserAgreementManager opens them.
namespace Orvane::Brel {

/// Confirms a choice, and hides a moment after the last one.
class UserAgreementToast : public Component {
public:
    static constexpr float VisibleSeconds = 2.175f;

    void Initialize(UiElements uiElements, Font font);
    /// A line for each text, then the time, then where the choice can be changed.
    void ShowAgreeToast(const std::vector<std::string>& texts);
    void ShowDisagreeToast(const std::string& text);

    void Describe(Fields& fields) override;

private:
    void Show(std::string_view message);
    Task<> HideLater();

    Handle<Text> _messageUi;
    UiElements _uiElements;
};

/// One policy with its switch, and a button that opens its full text.
class PolicyItem : public Component {
public:
    void Initialize(Policy policy, Font font);
    void AgreeWithoutToggleEventInvoke() { _toggle->SetOnWithoutNotify(true); }
    const Policy& GetPolicy() const { return _policy; }
    /// The switch as a decision made now.
    UserAgreementState GetToggleState() const;
    bool NeedsCompulsoryAgreement() const { return _policy.compulsory && !_toggle->IsOn(); }
    Signal<bool>& ChangedToggle() { return _toggle->onValueChanged; }

    void Describe(Fields& fields) override;

private:
    Handle<Text> _textUi;
    Handle<Button> _detailBtn;
    Handle<Toggle> _toggle;
    Policy _policy;
};

/// Lists the policies. The player can go on once every compulsory one is switched on, or agree to all at once.
class UserAgreementPopup : public Component {
public:
    void Initialize(const LocalizedUserAgreementContent& content, UserAgreementToast& toast, Font font);
    /// Ends with a decision for each policy. Fails with std::logic_error while it is visible.
    Task<std::vector<UserAgreementState>> ShowPopupAsync(Cancellation cancellation = {});
    bool IsVisible() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SetVisible(bool visible);
    void UpdateContinueButton();
    void OnToggle(const Policy& policy, bool isAgreed);
    void OnClickAllAgree();
    Task<> CloseSoon();
    void Close();

    Handle<Text> _title;
    Handle<Text> _continueBtnText;
    Handle<Text> _allAgreeBtnText;
    Handle<Button> _continueButton;
    Handle<Button> _allAgreeButton;
    Handle<ScrollView> _scrollView;
    Handle<Node> _content;
    Handle<Node> _curtain;
    Template _policyItemPrefab;

    std::vector<Handle<PolicyItem>> _policyItems;
    Handle<UserAgreementToast> _toast;
    Completion<> _closed;
    TaskId _closing;
};

}  // namespace Orvane::Brel
