/*
 * Registers the scene parts of the reward popups and lays out the single-ball reward, whose
 * picture is shown in a square sized by the picture's width.
 */
#include "popups/rewards/RewardViews.h"

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/shell/DataManager.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {

ORVANE_COMPONENT(RewardRevealView, PopupView, btnTouchTap, objTapToOpen, objTapToContinue, srcItemIconView,
                 transItemIconGrid, soundActiveItem)
ORVANE_COMPONENT(UIRewardPopupView, RewardRevealView, sr, _ballImg, _objFx)
ORVANE_COMPONENT(UIRewardBoxPopupView, RewardRevealView, rectPivotItemBox)

void RewardRevealView::PlayItemSound() const {
    if (soundActiveItem) soundActiveItem->PlaySound();
}

void UIRewardPopupView::SetBallReward(int index) {
    _objFx->SetActive(true);
    _ballImg->SetNodeActive(true);
    _ballImg->sprite = DataManager::BallImage(index);
    const float size = MapRange(_ballImg->sprite.Size().x);
    _ballImg->GetNode().SetSize({size, size});
}

float UIRewardPopupView::MapRange(float width) {
    // Two straight lines through these pairs of picture width and shown size.
    constexpr Vec2 Smallest{10, 10}, Middle{500, 150}, Largest{1800, 250};
    // Both lines meet at Middle, so the size does not jump at width 500. A width of 255 lies
    // halfway to Smallest and gives 80; a width of 1150 lies halfway to Largest and gives 200.
    const Vec2 other = width <= Middle.x ? Smallest : Largest;
    return Lerp(Middle.y, other.y, (width - Middle.x) / (other.x - Middle.x));
}

}  // namespace Orvane::UI
