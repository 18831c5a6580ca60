#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "platform/Attribution.h"
#include "platform/CloudFiles.h"
#include "platform/Notifications.h"
#include "platform/Web.h"

namespace Orvane::Platform {

/// What can be made to fail or stall on its own.
enum class Facility {
    /// Writing, moving and removing; the preferences and the store's ledger go through it too. It cannot stall.
    Files,
    /// The device gives no id.
    DeviceId,
    Ping,
    SignIn,
    /// The backend's dependency check.
    Backend,
    Functions,
    RemoteConfig,
    CloudFiles,
    Web,
    AdLoad,
    AdDisplay,
    /// The store's initialisation and restore.
    Store,
    Payment,
    NotificationPermission,
    Review,
};
ORVANE_ENUM(Facility, Files, DeviceId, Ping, SignIn, Backend, Functions, RemoteConfig, CloudFiles, Web, AdLoad,
            AdDisplay, Store, Payment, NotificationPermission, Review)

/// A stalled facility answers once it is set to something else.
enum class Condition { Working, Failing, Stalled };
ORVANE_ENUM(Condition, Working, Failing, Stalled)

/// Who answers an advertisement, the store's sheet and the review prompt.
enum class PanelAnswer {
    /// The panel is shown and waits for the player.
    Player,
    /// No panel: the advertisement is watched to its end, the product is bought.
    Accept,
    /// No panel: it is closed at once.
    Decline,
};

/// The latest things that the game asked of the platform, oldest first.
struct Records {
    struct AttributionEvent {
        std::string name;
        IAttribution::Values values;
    };
    struct FunctionCall {
        std::string function;
        Json body;
    };

    std::vector<std::string> openedUrls;
    /// The length of each pulse, in milliseconds.
    std::vector<int> vibrations;
    std::vector<std::string> pings;
    std::vector<WebRequest> webRequests;
    /// Those that reached the backend.
    std::vector<FunctionCall> functionCalls;
    std::vector<std::pair<std::string, Json>> backendEvents;
    std::vector<std::string> crashReports;

    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduledNotifications;
    std::vector<Notification> displayedNotifications;

    bool attributionStarted = false;
    std::string attributionUserId;
    std::vector<AttributionEvent> attributionEvents;

    /// The unit ids of the full-screen advertisements.
    std::vector<std::string> shownAds;
    bool bannerVisible = false;
    std::optional<bool> adDoNotSell;
    std::optional<bool> adConsent;
    int reviewPrompts = 0;

    /// One line of the journal: what was asked, in the order it was asked, numbered from 1 through a whole session.
    struct Entry {
        std::uint64_t number;
        std::string line;
    };
    /// The latest lines, such as "open mailto:…" or "call onRecordLeaderboard {…}"; docs/testing.md lists their kinds.
    std::deque<Entry> journal;
    std::uint64_t journalled = 0;

    /// Appends to one of the lists, which a long session must not grow without end.
    template <class T>
    static void Note(std::vector<T>& list, std::type_identity_t<T> entry) {
        constexpr std::size_t Limit = 250;
        if (list.size() >= Limit) list.erase(list.begin(), list.begin() + Limit / 2);
        list.push_back(std::move(entry));
    }
    /// Appends a line to the journal, which keeps the latest twenty thousand: a few games' worth of sounds.
    void Write(std::string line);
};

/// Where a test or the driver makes the desktop's services fail, stall or go offline, and reads what they were asked.
class Switchboard {
public:
    /// How many frames every embedded service takes to answer.
    static constexpr int LatencyFrames = 2;

    void Set(Facility facility, Condition condition) { _conditions[facility] = condition; }
    Condition Get(Facility facility) const;
    /// Whether it is set to work and has the network, if it needs that.
    bool Works(Facility facility) const;
    /// The way to a facility and back: waits for the latency and for a stall to end, then answers Works.
    Task<bool> Reach(Facility facility) const;

    bool online = true;
    PanelAnswer panelAnswer = PanelAnswer::Player;
    /// What failing cloud files report.
    int cloudErrorCode = CloudFileError::Unknown;
    /// What each advertisement is said to have earned.
    double adRevenue = 0;
    /// Answers that take the place of a backend function's, by its name, and of a web address's.
    std::map<std::string, Json> functionReplies;
    std::map<std::string, WebResponse> webReplies;
    std::optional<Notification> openedFromNotification;

    Records records;

private:
    std::map<Facility, Condition> _conditions;
};

}  // namespace Orvane::Platform
