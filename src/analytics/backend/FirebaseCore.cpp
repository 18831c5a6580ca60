#include "analytics/backend/FirebaseCore.h"

#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "platform/Backend.h"

namespace Orvane::FirebaseCore {
namespace {

/// The title and a daily challenge's result wait for answers, so a silent backend must not keep them for ever.
constexpr float AnswerSeconds = 15;

struct BackendState {
    bool isInitialized = false;
};

}  // namespace

Task<> Initialize() {
    co_await WithTimeout(Service<Platform::IBackend>::Get().CheckDependencies(), AnswerSeconds);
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
        co_return co_await WithTimeout(Service<Platform::IBackend>::Get().Call(std::move(methodName), std::move(body)),
                                       AnswerSeconds);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    co_return Json();
}

}  // namespace Orvane::FirebaseCore
