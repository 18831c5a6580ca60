/*
 * Adds a heart animation to the boost selection and, after a game played with unlimited hearts, a
 * countdown of that buff.
 */
#include "popups/result/GameResultFailPopupController.h"

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "services/common/TimeExtensions.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"

namespace Orvane::UI {

ORVANE_COMPONENT(GameResultFailPopupView, UIPlaySelectBoostPopupView, animHeart, textBuffLeftTime)

void GameResultFailPopupController::Initialize(PopupView& view) {
    UIPlaySelectBoostPopupController::Initialize(view);
    // Asks about the game session, not the present moment. A buff that ran out during play still
    // shows "Infinity", with the countdown at zero.
    const bool unlimited = GameService::IsAppliedBuffGameSession(EBuff::InfinityHeart);
    GetView<GameResultFailPopupView>().animHeart->Play(unlimited ? "Infinity" : "Normal");
    if (unlimited) RunTask(CountDownUnlimitedHearts());
}

Task<> GameResultFailPopupController::CountDownUnlimitedHearts() {
    const Handle<Text> text = GetView<GameResultFailPopupView>().textBuffLeftTime;
    while (BuffUtils::CheckValid(EBuff::InfinityHeart)) {
        // Read anew in each frame, so a buff extended meanwhile lengthens the countdown.
        const DateTime end = BuffModelFactory::CreateOrGet(EBuff::InfinityHeart)->RemainTime.Value();
        text->SetText(TimeExtensions::ToTimeStringThree(TimeExtensions::RemainDateTime(end)));
        co_await NextFrame();
    }
    // The last frame may have left a remainder on screen.
    text->SetText(TimeExtensions::ToTimeStringThree(TimeSpan::Zero()));
}

}  // namespace Orvane::UI
