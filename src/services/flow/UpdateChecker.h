#pragma once

#include <string_view>

/// Makes players of a version that is too old update.
namespace Orvane::UpdateChecker {

/// Starts the check against the remote setting "update_version".
void CheckUpdate();
/// Shows the alert; once it is closed, the application quits and its store page opens.
void OpenPopupNeedUpdateAlert();

/// False unless both are two to four numbers between dots. A missing number counts as lower than any: 1.2 < 1.2.0.
bool IsOlder(std::string_view version, std::string_view required);

}  // namespace Orvane::UpdateChecker
