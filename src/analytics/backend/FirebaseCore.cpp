#include "analytics/backend/FirebaseCore.h"

#include "engine/core/Service.h"
#include "platform/Backend.h"

namespace Orvane::FirebaseCore {
namespace {

struct BackendState {
    bool isInitialized = false;
};

}  // namespace

Task<> Initialize() {
    co_await Service<Platform::IBackend>::Get().CheckDependencies();
    Global<BackendState>().isInitialized = true;
}

Task<> InitializeCheck() {
    if (!Global<BackendState>().isInitialized) co_await Initialize();
}

Task<> CrashlyticsInit() {
    co_await InitializeCheck();
    Service<Platform::ICrashReporter>::Get().SetUncaughtErrorsFatal(true);
}

Task<Json> CallFunction(std::string methodName, Json body) {
    try {
        co_await InitializeCheck();
        co_return co_await Service<Platform::IBackend>::Get().Call(std::move(methodName), std::move(body));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    co_return Json();
}

}  // namespace Orvane::FirebaseCore
