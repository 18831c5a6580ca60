#pragma once

#include <optional>
#include <string>

#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

/// Starts the mobile backend, and calls its functions in a way that never throws.
namespace Orvane::FirebaseCore {

/// Checks the backend's dependencies. Whatever status that reports, the backend then counts as started; only an error
/// of the check itself fails the task.
Task<> Initialize();
/// Starts the backend unless that has been done.
Task<> InitializeCheck();
/// From now on, errors that nobody handles are reported as fatal.
Task<> CrashlyticsInit();

/// The reply's data. A failure is logged and gives null.
Task<Json> CallFunction(std::string methodName, Json body = {});

/// The reply as a `T`; none for a failure, a null reply, or a reply that does not fit.
template <class T>
Task<std::optional<T>> CallFunction(std::string methodName, Json body = {}) {
    const Json reply = co_await CallFunction(std::move(methodName), std::move(body));
    try {
        if (!reply.IsNull() && !reply.IsObject()) throw JsonError("The reply is not an object");
        co_return FromJson<std::optional<T>>(reply);
    } catch (const JsonError& error) {
        Log::Error(error.what());
    }
    co_return std::nullopt;
}

}  // namespace Orvane::FirebaseCore
