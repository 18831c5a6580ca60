/*
 * Splits the settings popup into a view that is a plain set of handles to its controls, a
 * controller that works on that view, and a screen object that offers the settings through
 * ISettingsScreen. A caller that knows just the interface needs neither the view nor the
 * controller.
 */
#pragma once

#include "popups/ISettingsScreen.h"
#include "services/screens/PopupController.h"

namespace Orvane {
// A forward declaration is enough, because the view holds no more than a Handle to it.
class Toggle;
}

namespace Orvane::UI {

class UISettingPopupView : public PopupView {
public:
    Handle<Toggle> btnBgm, btnSfx, btnVibration, btnNotification, btnAim;
    Handle<Button> btnLanguage, btnChangeNickname, btnPlatformLink, btnRestore, btnPlayerId, btnTerm, btnPrivacyPolicy,
        btnHelp;
    Handle<Text> textAim, textVersion, textPlayerId;

    void Describe(Fields& fields) override;
};

/// The player's options and account. During a game the account's actions are hidden.
class UISettingPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Setting";

private:
    void Initialize(PopupView& view) override;
    void Subscribe();
    void Refresh();

    Task<> SetNotification(bool on);
    Task<> LinkPlatform();
};

class SettingsScreen final : public ISettingsScreen {
public:
    Task<> ShowSettings() override;
};

}  // namespace Orvane::UI
