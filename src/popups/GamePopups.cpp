/*
 * Answers the requests of the game flow, the board and the shell by opening popups. Nearly every
 * method takes the same path: create the popup, fill it, wait for its result and turn that into
 * the answer. Pausing, confirming and offering a product are shared helpers, since more than one
 * request needs them. ProvideGamePopups has to run before anyone asks for the three services.
 */
#include "popups/GamePopups.h"

#include "gameplay/shell/IShellPopups.h"
#include "popups/classic/ClassicPopups.h"
#include "popups/classic/UILegacyOverPopupController.h"
#include "popups/daily/DailyChallengeResults.h"
#include "popups/result/GameClearPopupController.h"
#include "popups/result/GameOverPopupController.h"
#include "popups/result/GameResultFailPopupController.h"
#include "popups/result/UIPausePopupController.h"
#include "popups/rewards/RewardPopups.h"
#include "popups/shop/UIItemBuyPopupController.h"
#include "services/flow/FlowInterfaces.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {
namespace {

template <class T>
std::shared_ptr<T> Open() {
    // Callers hold the shared pointer in their coroutine's frame, which keeps the controller alive
    // over the wait, so that its state can still be read afterwards.
    return PopupController::CreatePopup<T>();
}

// The handler is moved into the popup before the wait begins, so it is in place by the time the
// player can press anything.
Task<bool> Pause(std::function<Task<bool>()> giveUp) {
    const auto popup = Open<UIPausePopupController>();
    popup->OnClickGameGiveUpEvent = std::move(giveUp);
    co_return co_await popup->AwaitResult();
}

/// True only for the `drastic` choice.
Task<bool> Confirm(std::string title, std::string question, std::string safe, std::string drastic) {
    // UIExitPopupController swaps its buttons, so `safe` goes in as its okay text and `drastic` as
    // its cancel text. Exchanging the two would put the harmless caption on the button that
    // answers true.
    const auto popup = Open<UIExitPopupController>();
    popup->Init(title, question, safe, drastic);
    co_return co_await popup->AwaitResult();
}

// The screens are looked up at each offer and used without a null check, so they must have been
// provided by then.
Task<> OfferProduct(int productId) {
    co_await Service<IPurchaseScreens>::Get().OfferItem(productId, true);
}

// Holds no state: each call has its own popup and keeps what it needs in its own frame.
class ResultScreens final : public IResultScreens {
    Task<GameOverResult> OfferContinue(std::vector<ItemData> lostItems, GameFailType failType) override {
        const auto popup = Open<GameOverPopupController>();
        popup->SetGetReverseEventItems(lostItems);
        popup->CheckFailType(failType);
        // Only this one field is filled from the answer. The others go back as the popup left
        // them, which is why resultData is read after the wait.
        popup->resultData.isContinueGame = co_await popup->AwaitResult();
        co_return popup->resultData;
    }

    // Waits through AwaitPlay instead of AwaitResult, and passes its task straight on without
    // being a coroutine itself.
    Task<bool> OfferRetry() override { return PlayPopupController::AwaitPlay(Open<GameResultFailPopupController>()); }

    Task<> ShowClear(GameResultData result) override {
        const auto popup = Open<GameClearPopupController>();
        popup->Show(result);
        co_await popup->AwaitResult();
    }

    Task<> ShowDailyChallengeClear(GameResultData result) override {
        const auto popup = Open<UIDailyChallengeGameClearPopupController>();
        popup->SettingUI(result);
        co_await popup->AwaitResult();
    }

    Task<bool> AskDailyChallengeGiveUp(std::string message) override {
        const auto popup = Open<UIDailyChallengeGiveUpPopupController>();
        popup->SetContentText(message);
        co_return co_await popup->AwaitResult();
    }

    // Pause answers a bool, which this interface has no use for, so the wrapper waits and drops
    // it. The shell's ShowPause passes it on.
    Task<> ShowPause(std::function<Task<bool>()> giveUp) override { co_await Pause(std::move(giveUp)); }
    Task<> OfferItem(int productId) override { return OfferProduct(productId); }
};

class BoardPopups final : public IBoardPopups {
    Task<bool> OfferEndlessContinue(ContinueOffer offer) override {
        const auto popup = Open<UILegacyOverPopupController>();
        popup->Show(offer);
        co_return co_await popup->AwaitResult();
    }

    Task<> ShowEndlessResult(int score) override {
        const auto popup = Open<UILegacyResultPopupController>();
        popup->SetText(score);
        co_await popup->AwaitResult();
    }
};

class ShellPopups final : public IShellPopups {
    // True means that the player leaves. The "No" caption takes the safe place, so the back key or
    // a tap on the background keeps the game open.
    Task<bool> ConfirmExit() override {
        return Confirm(Localize("System_Exit_Title"), Localize("System_Exit"), Localize("System_Exit_No"),
                       Localize("System_Exit_Yes"));
    }

    // True means a new start; the safe choice and any other way of closing answer false.
    Task<bool> ConfirmNewStart() override {
        return Confirm(Localize("Popup_Reload_Tttle"), Localize("Popup_Reload_Desc"),
                       Localize("Popup_Reload_Btn_Research"), Localize("Popup_Reload_Btn_NewStart"));
    }

    Task<> ShowLostData() override {
        const auto popup = Open<UILostDataPopupController>();
        co_await popup->AwaitResult();
    }

    Task<bool> ChooseOldRun(int oldLine, int currentLine) override {
        const auto popup = Open<UIContinueDataPopupController>();
        popup->SetText(oldLine, currentLine);
        // The popup's own result is ignored, because the choice is whichever run is marked when it
        // closes. The old run is marked at first, so closing without a tap on either answers true.
        co_await popup->AwaitResult();
        co_return popup->IsPreviousChosen();
    }

    // Does not wait: it returns as soon as the reward has been started, and its own pointer to the
    // popup ends with it. The items have to be set before the start.
    void ShowRestoredItems(std::vector<ItemData> items) override {
        const auto popup = Open<UIRewardPopupController>();
        popup->SettingRewardItems(items);
        popup->StartReward();
    }

    Task<bool> ShowPause(std::function<Task<bool>()> giveUp) override { return Pause(std::move(giveUp)); }
    Task<> OfferItem(int productId) override { return OfferProduct(productId); }

    Task<> DescribeItem(int productId) override {
        const auto popup = Open<UIItemBuyPopupController>();
        popup->SetProductId(productId);
        popup->SetDesc();
        co_await popup->AwaitResult();
    }
};

}  // namespace

// Each is registered under its interface, so callers need to know neither these classes nor the
// popups behind them.
void ProvideGamePopups() {
    Service<IResultScreens>::Emplace<ResultScreens>();
    Service<IBoardPopups>::Emplace<BoardPopups>();
    Service<IShellPopups>::Emplace<ShellPopups>();
}

}  // namespace Orvane::UI
