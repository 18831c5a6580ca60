#pragma once

#include <functional>
#include <string>

#include "engine/core/Describe.h"

namespace Orvane {

/// Which faces a text prefers. Each draws all scripts, but shared ideographs are shaped differently by region.
enum class Font { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese };
ORVANE_ENUM(Font, Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese)

/// Where texts that are given by a key get their words and their font.
namespace Translation {

/// Whoever knows the languages calls this at the start and on every change of language; all texts follow at once.
void SetLanguage(std::function<std::string(const std::string& key)> translate, Font font);
/// The key itself until a language has been set.
std::string Translate(const std::string& key);
Font CurrentFont();
/// Changes with every SetLanguage.
int Revision();

}  // namespace Translation
}  // namespace Orvane
