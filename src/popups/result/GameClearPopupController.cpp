/*
 * Fills the popup from one GameResultData: stage text, clear time, won items and, last, the star
 * animation. Show does all of this in one call, and only the stars go on running afterwards as a
 * task.
 */
#include "popups/result/GameClearPopupController.h"

#include <algorithm>

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "popups/result/StageInfoButtonView.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/TouchBlock.h"
#include "services/sound/SoundManager.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {

constexpr int MaxStars = 3;

ORVANE_COMPONENT(GameClearPopupView, PopupView, starAnim, rectContentGetItem, objGroupClearTime, textClearTime,
                 textEmptyItemMessage, stageInfoButtonView, srcItemIconView)

void GameClearPopupController::Show(const GameResultData& result) {
    const auto& view = GetView<GameClearPopupView>();
    SettingStageInfo();
    view.objGroupClearTime->SetActive(result.clearTime != 0);
    // A clearTime of 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as "2:05". Minutes are not
    // folded into hours, so 3725 reads "62:05".
    view.textClearTime->SetText(Format("{0:D1}:{1:D2}", result.clearTime / 60, result.clearTime % 60));
    SetGetEventItems(result.listGetEventItems);
    view.textEmptyItemMessage->SetText(result.emptyMessage);
    view.textEmptyItemMessage->SetNodeActive(result.clearTime == 0 && result.listGetEventItems.empty());
    // The clamp keeps the state name between "0Star" and "3Star", whatever count the result
    // carries.
    RunTask(PlayStars(std::clamp(result.starCount, 0, MaxStars)));
}

void GameClearPopupController::SettingStageInfo() {
    auto& view = GetView<GameClearPopupView>();
    const auto [mode, level] = GameService::GameInfo();
    // The popup opens before the result raises the level, so this is the level just cleared.
    if (mode == EGameMode::Main) view.SetDesc(Localize("GameClear_Desc_Level", level));
    if (mode == EGameMode::InfinityMode) view.SetDesc(Localize("GameClear_Desc_InfinityLevel", level));
    // The badge looks up the player's level itself, so once that level was raised it would show
    // the next stage's difficulty.
    view.stageInfoButtonView->ShowCurrentStage();
}

void GameClearPopupController::SetGetEventItems(const std::vector<ItemData>& items) {
    const auto& view = GetView<GameClearPopupView>();
    for (const ItemData& item : items) {
        const ItemListData* listed = Tables().ItemList.GetData(int{item.itemId});
        // Only a table row that says so hides an item; one without a row is shown.
        if (!listed || listed->Visible)
            ItemIconController::Create(view.srcItemIconView, *view.rectContentGetItem, item);
    }
    view.rectContentGetItem->SetActive(view.rectContentGetItem->ChildCount() > 0);
}

Task<> GameClearPopupController::PlayStars(int starCount) {
    // Lives in the coroutine's frame, so it holds across the wait and is released when the task
    // ends.
    const TouchBlock block;
    Animator& stars = *GetView<GameClearPopupView>().starAnim;
    // Connected before Play, so that an event at the very start of the animation is heard too.
    stars.EventRaised.Connect(this, [] { SoundManager::Instance().PlayEffect("ui_star"); });
    stars.Play(Format("{0}Star", starCount));
    co_await stars.WaitForEnd();
}

}  // namespace Orvane::UI
