#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

/// The scene as the window would show it, drawn without a display.
namespace Orvane::Screenshot {

Bitmap Take();
/// Throws when the file cannot be written.
void SavePng(const std::filesystem::path& path);

}  // namespace Orvane::Screenshot
