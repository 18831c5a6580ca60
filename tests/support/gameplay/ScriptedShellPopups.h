#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Wait.h"
#include "gameplay/shell/IShellPopups.h"

namespace Orvane {

/// Stands in for the shell's popups: each is noted in `shown`, stays for a few frames and closes with `answer`.
class ScriptedShellPopups : public IShellPopups {
public:
    std::vector<std::string> shown;
    /// In the pause popup, true presses the give-up button.
    bool answer = false;
    std::function<void()> onShown;

    Task<bool> ConfirmExit() override { return Show("Exit"); }
    Task<bool> ConfirmNewStart() override { return Show("NewStart"); }
    Task<> ShowLostData() override { return IgnoreResult(Show("LostData")); }
    Task<bool> ChooseOldRun(int oldLine, int line) override { return Show(Format("Run {0} {1}", oldLine, line)); }
    void ShowRestoredItems(std::vector<ItemData> items) override {
        shown.push_back(Format("Restored {0}", items.size()));
    }
    Task<bool> ShowPause(std::function<Task<bool>()> giveUp) override {
        co_return co_await Show("Pause") && co_await giveUp();
    }
    Task<> OfferItem(int productId) override { return IgnoreResult(Show(Format("Offer {0}", productId))); }
    Task<> DescribeItem(int productId) override { return IgnoreResult(Show(Format("Describe {0}", productId))); }

private:
    Task<bool> Show(std::string name) {
        shown.push_back(std::move(name));
        if (onShown) onShown();
        co_await DelayFrames(5);
        co_return answer;
    }
};

}  // namespace Orvane
