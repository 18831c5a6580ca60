#pragma once

#include <string>

#include "engine/core/Task.h"

/// The player's account with the platform's games service.
namespace Orvane::SocialPlatformManager {

/// Signs out, then in; true on success.
Task<bool> Login();
bool IsConnected();
/// Empty while not signed in.
std::string Id();

}  // namespace Orvane::SocialPlatformManager
