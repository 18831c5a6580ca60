#pragma once

#include "analytics/consent/UserAgreementService.h"
#include "engine/core/Handle.h"
#include "engine/core/Wait.h"
#include "engine/scene/Component.h"

namespace Orvane::Brel {

class UserAgreementPopup;
class UserAgreementToast;

/// The framework's consent screens with a service of their own. There is one, kept across scenes.
class UserAgreementManager : public Component {
public:
    static constexpr std::string_view DefaultFontFolder = "Font";

    /// Loads the policies and fills the screens. The document's font is the template of that name in `fontFolder`,
    /// whose root is a Text; anything but a plain name is refused.
    static Task<> InitializeAsync(std::shared_ptr<ILocalizationService> localization,
                                  int gameId = BrelConfig::Game::Id(),
                                  std::string fontFolder = std::string(DefaultFontFolder));
    static bool IsInitialized();
    /// Throws std::logic_error until it is initialised.
    static UserAgreementManager& Instance();

    /// For asking about, and changing, the player's decisions.
    UserAgreementService& Service() const { return *_service; }
    /// Shows the popup and stores the player's choices; cancelled, it stores nothing.
    Task<> ShowPopupAsync(Cancellation cancellation = {});

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Handle<UserAgreementPopup> _popup;
    Handle<UserAgreementToast> _toast;
    Handle<Node> _screens;
    /// How far the screens keep from the top of a screen tall enough to have a notch.
    float _notchMargin = 0;
    std::shared_ptr<UserAgreementService> _service;
};

}  // namespace Orvane::Brel
