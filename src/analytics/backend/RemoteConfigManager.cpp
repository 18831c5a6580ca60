/*
 * Puts a one-time start, an update listener and lookups by key in front of the platform's remote
 * config. InitializeAsync starts the backend, sets the defaults and fetches, and only then sets
 * the flag that lets GetString and GetBool through. Fetched and updated values alike are activated
 * before use.
 */
#include "analytics/backend/RemoteConfigManager.h"

#include "analytics/backend/FirebaseCore.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Backend.h"

namespace Orvane {
namespace {

Platform::IRemoteConfig& Config() {
    return Service<Platform::IRemoteConfig>::Get();
}

}  // namespace

Task<> RemoteConfigManager::InitializeAsync() {
    RemoteConfigManager& manager = Instance();
    if (manager._isInitialized) co_return;
    co_await FirebaseCore::InitializeCheck();
    co_await Config().SetDefaults({{std::string(RemoteConfigKey::UPDATE_VERSION), ""}});
    co_await FetchDataAsync();
    // The flag is set after the awaits, so a start that throws can be tried again. Two callers may
    // both pass the first check and fetch; the exchange lets only the first of them connect the
    // handler, or each update would be handled twice.
    if (!std::exchange(manager._isInitialized, true))
        Config().onUpdate.Connect(&manager, &RemoteConfigManager::OnConfigUpdate);
}

Task<> RemoteConfigManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    co_await Config().Fetch();
    const Platform::FetchStatus status = Config().LastFetchStatus();
    // Neither bad status throws, so InitializeAsync still completes and lookups open on the
    // defaults or earlier values.
    if (status == Platform::FetchStatus::Pending) {
        Log::Error("Retrieval hasn't finished.");
    } else if (status == Platform::FetchStatus::Failure) {
        Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: Failure");
    } else {
        // Awaited, or the update check that follows would read the values of the last run.
        co_await Config().Activate();
        Log::Info(Format("Remote data loaded and ready for use. Last fetch time {0}.", Config().LastFetchTime()));
    }
}

std::string RemoteConfigManager::GetString(std::string_view key) {
    return Instance()._isInitialized ? Config().GetString(key) : std::string();
}

bool RemoteConfigManager::GetBool(std::string_view key) {
    return Instance()._isInitialized && Config().GetBool(key);
}

Task<> RemoteConfigManager::OnConfigUpdate(Platform::RemoteConfigUpdate update) {
    if (update.errorCode) {
        Log::Info(Format("Error occurred while listening: {0}", *update.errorCode));
        co_return;
    }
    Log::Info("Updated keys: " + Strings::Join(update.updatedKeys, ", "));
    co_await Config().Activate();
}

}  // namespace Orvane
