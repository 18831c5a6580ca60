/*
 * Reserves room for the advertising banner for as long as the player lacks the RemoveAds buff. One
 * task, started in OnStart, shows the banner, publishes its height, sets the node's top margin and
 * sleeps until the buff becomes valid, then undoes the margin and hides the banner. A second task
 * runs beside it and reloads the banner at the top when a load succeeds after a failure.
 */
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdManager.h"
#include "platform/Preferences.h"
#include "services/items/Buffs.h"

namespace Orvane::UI {

/// Shows the banner, and lowers its own node's top edge by as much, until the player is free of advertisements.
class UI_MainContentAdSpace : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { RunTask(HoldBannerSpace()); }

    Task<> HoldBannerSpace() {
        Brel::IAdMediation* advertisements = Brel::AdManager::Find();
        if (!advertisements) co_return;
        if (!IsFreeOfAdvertisements()) {
            const Task<> placing = KeepBannerAtTop();
            advertisements->ShowBanner();
            // One measurement serves three users: the shared data, the stored preference and this
            // node's margin.
            const float height = Managers::Data().ScreenTopSize = BannerHeight();
            Prefs::SetFloat("ScreenTopSize", height);
            SetTopMargin(height);
            co_await WaitUntil(IsFreeOfAdvertisements);
            SetTopMargin(0);
        }
        // Also reached by a player who was free from the start; the margin is then never touched.
        advertisements->HideBanner();
    }

    /// The mediation retries a failed banner at the bottom of the screen, where it would cover the tabs.
    static Task<> KeepBannerAtTop() {
        Platform::AdEvents& banner = Service<Platform::IAdNetwork>::Get().Events(Platform::AdFormat::Banner);
        bool failed = false, misplaced = false;
        const ScopedConnection onFailure = banner.loadFailed.Connect([&](const Platform::AdError&) { failed = true; });
        // A load counts as misplaced only if a failure came before it. Fail, fail, load sets the
        // flag once and clears failed, so the load requested in answer does not trigger another.
        const ScopedConnection onLoad =
            banner.loaded.Connect([&](const Platform::AdInfo&) { misplaced = std::exchange(failed, false); });
        while (true) {
            Brel::AdManager::Instance().LoadBanner(Brel::BannerType::SmartBanner, Brel::AdPosition::TopCenter, {});
            // The exchange consumes the flag, so one misplaced banner causes one reload.
            co_await WaitUntil([&] { return std::exchange(misplaced, false); });
        }
    }

    static bool IsFreeOfAdvertisements() { return BuffUtils::CheckValid(EBuff::RemoveAds); }

    /// In canvas units.
    float BannerHeight() const {
        constexpr float WideScreen = 0.7125f, WideScreenOverlap = 20;
        const auto& network = Service<Platform::IAdNetwork>::Get();
        const Vec2 screen = Screen::Size();
        // Density turns the height into pixels, and the canvas ratio turns pixels into canvas
        // units: 50 at density 3 is 150 pixels, which on a 2400 pixel screen with a 1920 unit
        // canvas gives 120.
        const float height = network.AdaptiveBannerHeight() * network.ScreenDensity() / screen.y * _canvas->Size().y;
        return screen.x / screen.y > WideScreen ? height - WideScreenOverlap : height;
    }

    void SetTopMargin(float top) {
        Insets margins = GetNode().Margins();
        margins.top = top;
        GetNode().SetMargins(margins);
    }

    Handle<Node> _canvas;
};

ORVANE_COMPONENT(UI_MainContentAdSpace, Component, _canvas)

}  // namespace Orvane::UI
