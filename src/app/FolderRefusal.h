#pragma once

#include <string>

#include "platform/desktop/DesktopPlatform.h"

namespace Orvane::StartUp {

/// What the player is told when the data folder cannot serve the game, in the game's words and in the language chosen
/// in that folder, or else the device's. It is read before anything has started, straight from the shipped tables;
/// should they fail too, the developer's message stands.
std::string RefusalMessage(const Platform::DataFolderRefused& refusal, const Platform::Locale& locale);

}  // namespace Orvane::StartUp
