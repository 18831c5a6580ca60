/*
 * Imitates an advertising network with panels drawn by the game itself. A full-screen
 * advertisement is fetched by Load, kept in _ready, and used up by Show, with _showing allowing
 * one at a time. There is a single banner, run by two detached tasks: one loads it and the other
 * keeps it on screen while it is both wanted and loaded. The Switchboard decides whether a step
 * succeeds and whether the player is asked, and results come back through the events of each
 * format.
 */
#include "platform/desktop/PlaceholderAds.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Wait.h"
#include "engine/scene/Input.h"
#include "platform/desktop/Panels.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

// In density-independent units.
constexpr Vec2 SmallestScreen{360, 640};
constexpr Vec2 BannerSize{360, 50};

// Indexed by the value of AdFormat, so the order must match that enumeration.
constexpr std::array FormatNames{"BANNER", "INTER", "REWARDED", "APPOPEN"};
/// In the order of BannerPosition.
constexpr std::array<Vec2, 9> BannerPlaces{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

}  // namespace

void PlaceholderAds::Initialize(std::string_view) {
    Start().Detach();
}

Task<> PlaceholderAds::Start() {
    co_await DelayFrames(Switchboard::LatencyFrames);
    // Set before the event, so that handlers already find the network initialised.
    _initialized = true;
    onInitialized.RaiseGuarded();
}

void PlaceholderAds::SetDoNotSell(bool doNotSell) {
    _switches.records.adDoNotSell = doNotSell;
}

void PlaceholderAds::SetHasUserConsent(bool consent) {
    _switches.records.adConsent = consent;
}

bool PlaceholderAds::IsUnderConsentFlow() const {
    // The consent flag is only ever set for a European player.
    return _switches.records.adConsent.has_value();
}

Task<> PlaceholderAds::AskForConsent() {
    const PanelAnswer answer = _switches.panelAnswer;
    SetHasUserConsent(answer == PanelAnswer::Player ? co_await Panels::AskForConsent() : answer == PanelAnswer::Accept);
}

void PlaceholderAds::Load(AdFormat format, std::string_view unitId) {
    LoadFullScreen(format, std::string(unitId)).Detach();
}

Task<bool> PlaceholderAds::Fetch(AdFormat format, std::string unitId) {
    const bool reached = co_await _switches.Reach(Facility::AdLoad);
    if (reached && _initialized && !unitId.empty()) co_return true;

    // The later tests override the earlier ones: when the device is offline and the network is not
    // initialised, NotInitialized is reported.
    AdError error{unitId, AdError::NoFill, "No advertisement is available."};
    if (!_switches.online) error = {unitId, AdError::NoNetwork, "The device is offline."};
    if (!_initialized) error = {unitId, AdError::NotInitialized, "The network is not initialised."};
    Events(format).loadFailed.RaiseGuarded(error);
    co_return false;
}

Task<> PlaceholderAds::LoadFullScreen(AdFormat format, std::string unitId) {
    if (!co_await Fetch(format, unitId)) co_return;
    // Entered before the event, so a handler of `loaded` can call Show at once.
    _ready.emplace(format, unitId);
    Events(format).loaded.RaiseGuarded(Describe(format, unitId));
}

bool PlaceholderAds::IsReady(AdFormat format, std::string_view unitId) const {
    return _ready.contains({format, std::string(unitId)});
}

void PlaceholderAds::Show(AdFormat format, std::string_view unitId) {
    const std::string unit(unitId);
    // Tested before the erase below, so an advertisement refused because another is showing stays
    // ready. The erase both checks for the entry and uses it up; showing the unit again takes
    // another Load.
    if (_showing)
        Refuse(format, {unit, AdError::AlreadyShowing, "Another advertisement is showing."}).Detach();
    else if (_ready.erase({format, unit}) == 0)
        Refuse(format, {unit, AdError::NotReady, "No advertisement is loaded."}).Detach();
    else
        Present(format, unit).Detach();
}

Task<> PlaceholderAds::Refuse(AdFormat format, AdError error) {
    co_await NextFrame();
    Events(format).displayFailed.RaiseGuarded(error);
}

Task<> PlaceholderAds::Present(AdFormat format, std::string unitId) {
    AdEvents& events = Events(format);
    const AdInfo info = Describe(format, unitId);
    // Empty means that nothing could be shown, false that it was closed early, and true that it
    // was watched for long enough.
    std::optional<bool> watched;

    _showing = true;
    if (co_await _switches.Reach(Facility::AdDisplay)) {
        Records::Note(_switches.records.shownAds, unitId);
        _switches.records.Write(
            fmt::format("advertisement {} {}", FormatNames.at(static_cast<std::size_t>(format)), unitId));
        events.displayed.RaiseGuarded(info);
        events.revenuePaid.RaiseGuarded(info);
        if (_switches.panelAnswer == PanelAnswer::Player) {
            try {
                watched = co_await Panels::ShowAd(format, [&] { events.clicked.RaiseGuarded(info); });
            } catch (const AssetError&) {
                Log::Unhandled();
            }
        } else {
            co_await NextFrame();
            watched = _switches.panelAnswer == PanelAnswer::Accept;
        }
    }
    // Cleared before the closing events, so that a handler of `hidden` or `displayFailed` can show
    // the next advertisement.
    _showing = false;

    if (!watched.has_value()) {
        events.displayFailed.RaiseGuarded({unitId, AdError::DisplayFailed, "The advertisement could not be shown."});
        co_return;
    }
    if (*watched && format == AdFormat::Rewarded) events.rewarded.RaiseGuarded(info);
    events.hidden.RaiseGuarded(info);
}

void PlaceholderAds::CreateBanner(std::string_view unitId, BannerPosition position) {
    PlaceBanner(unitId, BannerPlaces.at(static_cast<std::size_t>(position)));
}

void PlaceholderAds::CreateBanner(std::string_view unitId, Vec2 topLeft) {
    // Turns an offset from the top left corner into a share of the free room, counted from the
    // bottom left. A 720 by 1280 screen has density 2, so 360 by 640 units, which leaves 0 by 590
    // beside the banner. An offset of 295 down gives 0.5, and one of 590 gives 0, the bottom edge.
    // The lower bound of 1 on the length prevents a division by the zero width left here.
    const Vec2 room = Screen::Size() / ScreenDensity() - BannerSize;
    const auto share = [](float offset, float length) { return std::clamp(offset / std::max(length, 1.f), 0.f, 1.f); };
    PlaceBanner(unitId, {share(topLeft.x, room.x), 1 - share(topLeft.y, room.y)});
}

void PlaceholderAds::PlaceBanner(std::string_view unitId, Vec2 place) {
    // Loading again after a failure must not undo a ShowBanner.
    const bool wanted = _banner && _banner->unitId == unitId && _banner->wanted;
    if (_banner) DestroyBanner(_banner->unitId);
    _banner = Banner{.unitId = std::string(unitId), .place = place, .wanted = wanted};
    // The banner must be in place before this starts, as LoadBanner gives up without one.
    _banner->loading = TaskScope::Detached().Add(LoadBanner(_banner->unitId));
}

Task<> PlaceholderAds::LoadBanner(std::string unitId) {
    // DestroyBanner stops this task before it drops the banner.
    if (!co_await Fetch(AdFormat::Banner, unitId) || !_banner) co_return;
    _banner->loaded = true;
    UpdateBanner();
    Events(AdFormat::Banner).loaded.RaiseGuarded(Describe(AdFormat::Banner, unitId));
}

Task<> PlaceholderAds::PresentBanner() {
    if (!_banner) co_return;
    Banner& banner = *_banner;  // outlives this task, which DestroyBanner stops first
    const AdInfo info = Describe(AdFormat::Banner, banner.unitId);
    AdEvents& events = Events(AdFormat::Banner);
    _switches.records.bannerVisible = true;
    const ScopeExit gone([this] { _switches.records.bannerVisible = false; });

    const Task<> panel = _switches.panelAnswer == PanelAnswer::Player
                             ? Panels::ShowBanner(banner.place, [&] { events.clicked.RaiseGuarded(info); })
                             : Task<>();
    co_await NextFrame();
    // Pays once for each banner created: hiding and showing it again finds `paid` already set.
    if (!std::exchange(banner.paid, true)) events.revenuePaid.RaiseGuarded(info);
    // Nothing completes this, so the task lasts until it is stopped. That ends the panel task held
    // above and clears bannerVisible.
    co_await Completion<>().Wait();
}

void PlaceholderAds::SetBannerWanted(std::string_view unitId, bool wanted) {
    if (!_banner || _banner->unitId != unitId) return;
    _banner->wanted = wanted;
    UpdateBanner();
}

void PlaceholderAds::UpdateBanner() {
    if (!_banner) return;
    // Brings the screen into line with both flags, whichever changed last. The test for a running
    // task keeps a repeated request from opening a second panel.
    TaskScope& tasks = TaskScope::Detached();
    if (!_banner->wanted || !_banner->loaded)
        tasks.Stop(std::exchange(_banner->showing, {}));
    else if (!tasks.IsRunning(_banner->showing))
        _banner->showing = tasks.Add(PresentBanner());
}

void PlaceholderAds::DestroyBanner(std::string_view unitId) {
    if (!_banner || _banner->unitId != unitId) return;
    TaskScope::Detached().Stop(_banner->loading);
    TaskScope::Detached().Stop(_banner->showing);
    _banner.reset();
}

float PlaceholderAds::AdaptiveBannerHeight(float) const {
    return BannerSize.y;
}

float PlaceholderAds::ScreenDensity() const {
    // The smaller ratio keeps at least 360 by 640 units in view: 1920 by 1080 gives 1.6875 from
    // the height, not 5.33 from the width.
    return std::min(Screen::Size().x / SmallestScreen.x, Screen::Size().y / SmallestScreen.y);
}

AdInfo PlaceholderAds::Describe(AdFormat format, const std::string& unitId) const {
    return {.unitId = unitId,
            .format = FormatNames[static_cast<std::size_t>(format)],
            .creativeId = "placeholder",
            .networkName = "Placeholder",
            .networkPlacement = unitId,
            .revenue = _switches.adRevenue,
            .revenuePrecision = "exact"};
}

}  // namespace Orvane::Platform
