/*
 * Runs the platform sign-in and keeps the resulting id in a shared Account; having an id is what
 * counts as connected.
 */
#include "foundation/identity/SocialPlatformManager.h"

#include "engine/core/Service.h"
#include "platform/SignIn.h"

namespace Orvane::SocialPlatformManager {

namespace {

struct Account {
    std::optional<std::string> id;
};

}  // namespace

Task<bool> Login() {
    // Cleared before the wait, so a failed sign-in leaves no earlier id behind.
    Global<Account>().id.reset();
    const auto id = co_await Service<Platform::ISignIn>::Get().Authenticate();
    if (!id) co_return false;
    Global<Account>().id = id;
    Log::Info("login success id = " + *id);
    co_return true;
}

bool IsConnected() {
    return Global<Account>().id.has_value();
}

std::string Id() {
    return Global<Account>().id.value_or("");
}

}  // namespace Orvane::SocialPlatformManager
