/*
 * Shows the player's settings and carries out changes to them. Each switch writes its option
 * first, and Refresh draws the switches from the stored options. The buttons open other popups or
 * outside pages, link an account or restore purchases. Renaming, restoring and linking belong to
 * the lobby, so Refresh hides them elsewhere.
 */
#include "lobby/settings/UISettingPopup.h"

#include "analytics/notifications/BrelNotificationManager.h"
#include "engine/core/Service.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "foundation/identity/BrelUUID.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "lobby/settings/ExternalLinks.h"
#include "lobby/settings/UILanguageChangePopup.h"
#include "lobby/settings/UINicknameChangePopup.h"
#include "monetisation/shop/IAPController.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "services/flow/GameService.h"
#include "services/loading/LoadingController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerOptions.h"
#include "services/screens/SystemPopupController.h"
#include "services/sound/SoundManager.h"

namespace Orvane::UI {
namespace {

/// On, the player aims by touching the target; off, by dragging back. The board reads it when a game starts.
constexpr PlayerOptions::Flag TouchAim{"LaunchType", true};

Platform::IDevice& Device() {
    return Service<Platform::IDevice>::Get();
}

/// Loads the linked account's records, and starts the game again with them.
Task<> LoginAfterProcess() {
    // The cover spans both loads. The records come first, so that the title scene starts with
    // those of the linked account.
    co_await LoadingController::Get().StartLoading(LoadingAlpha::Block);
    co_await UserDataReader::PlatformLinkInitialize();
    co_await Scenes::LoadAsync(SceneIndex::Title);
    co_await LoadingController::Get().StopLoading(true);
}

void ShowPrivacy() {
    auto& network = Service<Platform::IAdNetwork>::Get();
    // For players under the consent flow, the network's consent management takes the place of the
    // policy page.
    network.IsUnderConsentFlow() ? network.ShowConsentManagement() : ExternalLinks::OpenPrivacyPolicy();
}

Task<> RestorePurchases() {
    co_await LoadingController::Get().StartLoading(LoadingAlpha::Block);
    // Awaited, so the return to the lobby begins only after the restore has ended.
    co_await IAPController::Instance().Restore();
    co_await GameService::ReturnLobby(true);
}

}  // namespace

ORVANE_COMPONENT(UISettingPopupView, PopupView, btnBgm, btnSfx, btnVibration, btnNotification, btnAim, btnLanguage,
                 btnChangeNickname, btnPlatformLink, btnRestore, btnPlayerId, btnTerm, btnPrivacyPolicy, btnHelp,
                 textAim, textVersion, textPlayerId)

void UISettingPopupController::Initialize(PopupView& popupView) {
    PopupController::Initialize(popupView);
    auto& view = GetView<UISettingPopupView>();
    view.textVersion->SetText("v" + Device().Info().appVersion);
    // The device's own id, which ends the line empty on a device that gives none; the support mail carries the id
    // that the game plays under.
    view.textPlayerId->SetText("PlayerId: " + Brel::BrelUUID::GetUniqueId());
    // Refresh sets the switches without notifying, so the handlers connected here do not run for
    // the stored values; otherwise opening the popup could vibrate the device.
    Subscribe();
    Refresh();
}

void UISettingPopupController::Subscribe() {
    auto& view = GetView<UISettingPopupView>();
    view.btnBgm->onValueChanged.Connect(this, [](bool on) {
        PlayerOptions::BGM.Set(on);
        // The option says on while the manager takes mute, hence the negation.
        SoundManager::Instance().SetMuteBGM(!on);
    });
    view.btnSfx->onValueChanged.Connect(this, [](bool on) {
        PlayerOptions::SFX.Set(on);
        SoundManager::Instance().SetMuteSFX(!on);
    });
    view.btnVibration->onValueChanged.Connect(this, [](bool on) {
        PlayerOptions::VIBRATION.Set(on);
        if (on) Device().Vibrate();
    });
    view.btnNotification->onValueChanged.Connect(this, [this](bool on) { return Outlasting(SetNotification(on)); });
    view.btnAim->onValueChanged.Connect(this, [this](bool on) {
        TouchAim.Set(on);
        // The label of the aim switch depends on the value too, and Refresh is what sets it.
        Refresh();
    });

    view.btnLanguage->onClick.Connect(this, [] { CreatePopup<UILanguageChangePopupController>(); });
    view.btnChangeNickname->onClick.Connect(this, [this]() -> Task<> {
        co_await CreatePopup<UINicknameChangePopupController>()->AwaitResult();
        Refresh();
    });
    view.btnPlatformLink->onClick.Connect(this, [this] { return Outlasting(LinkPlatform()); });
    view.btnRestore->onClick.Connect(this, [] { RestorePurchases().Detach(); });
    view.btnTerm->onClick.Connect(this, ExternalLinks::OpenTermsOfService);
    view.btnPrivacyPolicy->onClick.Connect(this, ShowPrivacy);
    view.btnHelp->onClick.Connect(this, ExternalLinks::OpenSupportMail);
}

void UISettingPopupController::Refresh() {
    auto& view = GetView<UISettingPopupView>();
    view.btnBgm->SetOnWithoutNotify(PlayerOptions::BGM.Get());
    view.btnSfx->SetOnWithoutNotify(PlayerOptions::SFX.Get());
    view.btnVibration->SetOnWithoutNotify(PlayerOptions::VIBRATION.Get());
    view.btnNotification->SetOnWithoutNotify(PlayerOptions::NOTIFICATION.Get());
    view.btnAim->SetOnWithoutNotify(TouchAim.Get());
    view.textAim->SetKey(TouchAim.Get() ? "Setting_TouchAim_On" : "Setting_TouchAim_Off");

    // Both must hold: a session that is not playing while the game scene is still active does not
    // count as the lobby.
    const bool inLobby = !GameService::Session().PlayingGame && Scenes::ActiveIndex() != SceneIndex::Game;
    view.btnChangeNickname->SetNodeActive(inLobby);
    view.btnRestore->SetNodeActive(inLobby);
    // With an account already connected there is nothing to link, even in the lobby.
    view.btnPlatformLink->SetNodeActive(inLobby && !SocialPlatformManager::IsConnected());
}

Task<> UISettingPopupController::SetNotification(bool on) {
    PlayerOptions::NOTIFICATION.Set(on);
    // The answer to the permission request overrides the player's wish: when refused, the option
    // goes from true back to false, and Refresh returns the switch to off without calling this
    // again.
    if (on) PlayerOptions::NOTIFICATION.Set(co_await Brel::BrelNotificationManager::RequestPermission());
    // The popup may have closed during the request; the option is stored either way, and only the
    // drawing needs the view.
    if (_popupView) Refresh();
}

Task<> UISettingPopupController::LinkPlatform() {
    const bool agreed = co_await SystemPopupController::Dialog(Localize("Common_AlreadyLogin_Text_2"),
                                                               Localize("Common_AlreadyLogin_Text_1"),
                                                               Localize("Common_Yes"), Localize("Common_No"));
    // The login starts only after a yes, and the records are reloaded only when it succeeds;
    // otherwise the popup stays as it is.
    if (agreed && co_await SocialPlatformManager::Login()) co_await LoginAfterProcess();
}

Task<> SettingsScreen::ShowSettings() {
    // Ends when the popup gives its result, so a caller can wait until the settings are left.
    co_await PopupController::CreatePopup<UISettingPopupController>()->AwaitResult();
}

}  // namespace Orvane::UI
