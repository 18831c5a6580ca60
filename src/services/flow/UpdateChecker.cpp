/*
 * Compares the running version with the one the backend requires and, if it is older, shows an
 * alert that ends in the store page and a quit. Both entry points start detached tasks and return
 * at once. Without a backend service, or with a version that cannot be parsed, nothing happens.
 */
#include "services/flow/UpdateChecker.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "services/flow/FlowInterfaces.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/SystemPopupController.h"

namespace Orvane::UpdateChecker {
namespace {

Platform::IDevice& Device() {
    return Service<Platform::IDevice>::Get();
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // A part that is no number becomes -1, which the next check rejects: 1.x gives {1, -1}.
    for (const std::string& part : Strings::Split(text, '.')) numbers.push_back(ParseInt(part).value_or(-1));
    // The size tests come first because the minimum of an empty list is undefined.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
    return numbers;
}

Task<> Check() {
    auto* backend = Service<IGameBackend>::Find();
    if (backend && IsOlder(Device().Info().appVersion, co_await backend->RequiredVersion())) OpenPopupNeedUpdateAlert();
}

Task<> InsistOnUpdate() {
    co_await SystemPopupController::Alert(Localize("Common_NeedUpdate_Text"), "",
                                          Localize("UpdateNotify_Btn_Ok_Update"), false);
    Device().OpenUrl("market://details?id=" + Device().Info().appIdentifier);
    FrameLoop::RequestQuit();
}

}  // namespace

void CheckUpdate() {
    Check().Detach();
}

void OpenPopupNeedUpdateAlert() {
    InsistOnUpdate().Detach();
}

bool IsOlder(std::string_view version, std::string_view required) {
    const auto have = ParseVersion(version);
    const auto need = ParseVersion(required);
    // Vectors compare number by number, so 1.9 is older than 1.10.
    return have && need && *have < *need;
}

}  // namespace Orvane::UpdateChecker
