/*
 * Turns moments of a run into events for the logger client, and drops them quietly while that
 * client is not initialised. Play time crosses runs through the preferences: a pause stores it,
 * and the next session start reports it and sets it back to zero. Item traces take two steps, with
 * amounts noted before a change and compared with the current ones in LogItemTrace. Milestones
 * leave a mark in the preferences that keeps them from being sent again.
 */
#include "analytics/events/EventLogManager.h"

#include <algorithm>
#include <limits>

#include "analytics/logging/AppsFlyerEventLogger.h"
#include "analytics/logging/ConsoleEventLogger.h"
#include "analytics/logging/EventLoggerManager.h"
#include "analytics/logging/GoogleCloudLoggingEventLogger.h"
#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/config/GameConfig.h"
#include "services/items/ItemController.h"
#include "services/tables/GameDataCenter.h"

// Set-up, sessions, item traces and milestones. PlayEvents.cpp has the events of the shop and of matches.
namespace Orvane {
namespace {

using Brel::LoggerOptions;
namespace Client = Brel::EventLoggerManager;

constexpr std::string_view PlayTimeKey = "prevSessionTotalSinceStartupTime";
constexpr std::string_view FirstStartKey = "log_appFirst";

// Clamps before the cast, because converting a double outside the range of int is undefined.
// Fractions are cut towards zero: 12.9 gives 12, and 3000000000 gives 2147483647.
int WholeSeconds(double seconds) {
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void EventLogManager::InitializeSetting() {
    using Cloud = Brel::GoogleCloudLoggingEventLogger;
    const auto config = GameConfig::GetOrLoad();
    // Without a game id the client is not initialised here, which turns the sends below into
    // no-ops.
    if (!config || config->gameId == 0) return;
    const std::string_view region =
        config->gcf_event_region.empty() ? Cloud::DefaultRegion : std::string_view(config->gcf_event_region);
    const std::string& country = Service<Platform::IDevice>::Get().Info().locale.region;
    Client::Initialize({std::make_shared<Brel::ConsoleEventLogger>(), std::make_shared<Brel::AppsFlyerEventLogger>(),
                        std::make_shared<Cloud>(region, Cloud::DefaultTriggerName)},
                       {Brel::Env::prod, config->gameId, country, LoggerOptions::GoogleCloudLogging});
}

void EventLogManager::Initialize() {
    FrameLoop::OnPause().Connect(this, [this](bool paused) { paused ? OnPause() : OnResume(); });
}

void EventLogManager::Send(std::string_view eventName, const Json& parameters, LoggerOptions options) {
    if (Client::IsInitialized()) Client::SendGameEvent(eventName, parameters, options);
}

void EventLogManager::SetUserId(const std::string& userId) {
    if (Client::IsInitialized()) Client::SetUserId(userId);
}

void EventLogManager::LogSessionStart() {
    // Read before it is zeroed. The zero keeps a run that never paused from having the same play
    // time reported again at the next start.
    const float previousPlayTime = Prefs::GetFloat(PlayTimeKey);
    Prefs::SetFloat(PlayTimeKey, 0);
    Send("session_start", Json::Object({{"prev_playtime", WholeSeconds(previousPlayTime)}}));
}

void EventLogManager::LogSessionAppStart() {
    if (Prefs::HasKey(FirstStartKey)) return;
    Send("session_appstart");
    Prefs::SetInt(FirstStartKey, 1);
}

void EventLogManager::OnPause() {
    // Keeps the moment on two clocks, the engine's and the device's local time, since OnResume
    // reports the length by each.
    _pause = Pause{Time::Unscaled(), Clock::Now()};
    // Time since start-up less the pauses already over: a pause at 100 seconds after 30 seconds of
    // earlier pauses stores 70.
    Prefs::SetFloat(PlayTimeKey, static_cast<float>(Time::Unscaled() - _totalSessionPauseTime));
    Send("session_pause");
}

void EventLogManager::OnResume() {
    // Taking the value out leaves _pause empty. A resume with no pause before it falls back to the
    // present moment, so both lengths come out at about zero.
    const Pause pause = std::exchange(_pause, {}).value_or(Pause{Time::Unscaled(), Clock::Now()});
    const double length = Time::Unscaled() - pause.sinceStartup;
    // Added up for the next OnPause, which subtracts it from the play time.
    _totalSessionPauseTime += length;
    Send("session_resume",
         Json::Object({{"pause_unitytime", WholeSeconds(length)},
                       {"pause_datatime", WholeSeconds((Clock::Now() - pause.localTime).TotalSeconds())}}));
}

void EventLogManager::AddItemTraceCacheItem(int itemId) {
    // Ids that are not in the table are never noted, which is why LogItemTrace can use At without
    // checking.
    if (!Tables().ItemList.GetData(itemId)) return Log::Info(Format("Item = [{0}] is not exists ItemList", itemId));
    // Call this before the amount changes. The first note wins: an item noted at 5, raised to 8,
    // noted again and raised to 10 is traced from 5 to 10.
    if (std::ranges::none_of(_itemsBeforeChange, [&](const ItemData& item) { return item.itemId.Value() == itemId; }))
        _itemsBeforeChange.emplace_back(itemId, ItemController::Amount(itemId));
}

void EventLogManager::AddItemTraceCacheItem(std::span<const ItemData> items) {
    for (const ItemData& item : items) AddItemTraceCacheItem(item.itemId.Value());
}

void EventLogManager::AddItemTraceCacheItem(std::span<const int> itemIds) {
    for (const int itemId : itemIds) AddItemTraceCacheItem(itemId);
}

void EventLogManager::LogItemTrace(std::string_view sourceName) {
    // Emptied even when nothing can be sent, so that old amounts do not become the starting point
    // of a later trace.
    const std::vector<ItemData> items = std::exchange(_itemsBeforeChange, {});
    if (items.empty() || !Client::IsInitialized()) return;
    std::vector<Brel::EventLogItemTrace> traces;
    for (const ItemData& item : items) {
        const int id = item.itemId;
        const std::int64_t before = item.itemValue, after = ItemController::Amount(id);
        // Items that ended where they began are left out: 5 to 8 and back to 5 leaves no trace.
        if (after != before)
            traces.push_back({"trace", id, static_cast<int>(Tables().ItemList.At(id).SubType), before, after});
    }
    Client::SendItemTraceEvent(Json::Object({{"source", sourceName}}), std::move(traces),
                               LoggerOptions::Console | LoggerOptions::GoogleCloudLogging);
}

void EventLogManager::SendMilestone(std::string_view eventName, const Json& parameters) {
    // The event name is itself the preferences key, so renaming an event makes it go out once more
    // to players who already had it.
    if (Prefs::HasKey(eventName)) return;
    Prefs::SetInt(eventName, 1);
    Send(eventName, parameters, LoggerOptions::AppsFlyer);
}

// Leaves no mark, unlike SendMilestone, so clearing the same stage again sends the event again.
void EventLogManager::AFEventClearStage(int stageLevel) {
    Send("af_level_achieved", Json::Object({{"af_level", stageLevel}}), LoggerOptions::AppsFlyer);
}

void EventLogManager::AFEventUnlockItem(int itemId) {
    const auto* row = Tables().ItemList.GetData(itemId);
    if (!row) return;
    const std::string kind = row->SubType == ItemSubType::Item      ? "item"
                             : row->SubType == ItemSubType::Booster ? "booster"
                                                                    : "";
    std::string eventName = "af_level_unlock_" + kind + "_";
    // The last three digits of the id choose the letter: 2003 gives 3, and 'a' - 1 + 3 is 'c'.
    // Remainders from 1 to 26 cover 'a' to 'z'. The letter is part of the name that SendMilestone
    // marks as sent, so items with the same kind and remainder share one milestone.
    Strings::AppendCodePoint(eventName, static_cast<char32_t>('a' - 1 + itemId % 1000));
    // The value is the item's StringId without its prefix, so "ItemName_Rocket" would be sent as
    // "Rocket".
    SendMilestone(eventName, Json::Object({{"af_unlock_" + kind, Strings::Replace(row->StringId, "ItemName_", "")}}));
}

}  // namespace Orvane
