/*
 * Declares an advertisement network that tracks its two kinds of advertisement apart: full-screen
 * ones as a set of loaded format and unit id pairs, the banner as one optional record. The public
 * calls give back nothing or a plain value, while the private ones that return a Task do the work
 * that takes several frames. Showing and hiding a banner share SetBannerWanted and differ only in
 * the flag they pass.
 */
#pragma once

#include <optional>
#include <set>

#include "platform/AdNetwork.h"

namespace Orvane::Platform {

class Switchboard;

/// An advertisement network whose every advertisement is a panel that says it is a placeholder.
class PlaceholderAds final : public IAdNetwork {
public:
    // Keeps a reference, not a copy, so the switchboard must outlive this object.
    explicit PlaceholderAds(Switchboard& switches) : _switches(switches) {}

    void Initialize(std::string_view key) override;
    bool IsInitialized() const override { return _initialized; }
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool consent) override;
    bool IsUnderConsentFlow() const override;
    // The task is let go here, so a return from this call does not mean that the player has
    // answered.
    void ShowConsentManagement() override { AskForConsent().Detach(); }

    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format, std::string_view unitId) const override;
    void Show(AdFormat format, std::string_view unitId) override;
    bool IsShowing() const override { return _showing; }

    void CreateBanner(std::string_view unitId, BannerPosition position) override;
    void CreateBanner(std::string_view unitId, Vec2 topLeft) override;
    void ShowBanner(std::string_view unitId) override { SetBannerWanted(unitId, true); }
    void HideBanner(std::string_view unitId) override { SetBannerWanted(unitId, false); }
    void DestroyBanner(std::string_view unitId) override;
    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override;

private:
    /// The screen has room for one.
    struct Banner {
        std::string unitId;
        Vec2 place;
        bool loaded = false;
        bool wanted = false;
        bool paid = false;
        TaskId loading{};
        TaskId showing{};
    };

    Task<> Start();
    Task<> AskForConsent();
    /// Raises loadFailed itself when it answers false.
    Task<bool> Fetch(AdFormat format, std::string unitId);
    // The unit id is a string of its own, not a view: a coroutine goes on after the caller's
    // arguments are gone, and a view could dangle after the first wait.
    Task<> LoadFullScreen(AdFormat format, std::string unitId);
    Task<> Present(AdFormat format, std::string unitId);
    Task<> Refuse(AdFormat format, AdError error);

    void PlaceBanner(std::string_view unitId, Vec2 place);
    Task<> LoadBanner(std::string unitId);
    Task<> PresentBanner();
    void SetBannerWanted(std::string_view unitId, bool wanted);
    void UpdateBanner();

    AdInfo Describe(AdFormat format, const std::string& unitId) const;

    Switchboard& _switches;
    bool _initialized = false;
    bool _showing = false;
    // The format is part of the key, so one unit id can be ready in two formats at once, while a
    // repeated pair is held once.
    std::set<std::pair<AdFormat, std::string>> _ready;
    // Empty while there is no banner. A second unit id cannot have a record beside the first.
    std::optional<Banner> _banner;
};

}  // namespace Orvane::Platform
