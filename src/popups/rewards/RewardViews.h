#pragma once

#include "engine/scene/Template.h"
#include "services/screens/PopupView.h"

namespace Orvane {
class Image;
class ScrollView;
class SoundPlayer;
}  // namespace Orvane

namespace Orvane::UI {

/// What every reveal has: a grid of icons, two prompts, and one button over all of it.
class RewardRevealView : public PopupView {
public:
    Handle<Button> btnTouchTap;
    OptionalHandle<Node> objTapToOpen;
    OptionalHandle<Node> objTapToContinue;
    Template srcItemIconView;
    Handle<Node> transItemIconGrid;
    OptionalHandle<SoundPlayer> soundActiveItem;

    void PlayItemSound() const;
    void Describe(Fields& fields) override;
};

class UIRewardPopupView final : public RewardRevealView {
public:
    Handle<ScrollView> sr;

    /// Shows one ball in place of the icons.
    void SetBallReward(int index);
    /// The size at which a ball picture of that width is shown.
    static float MapRange(float width);

    void Describe(Fields& fields) override;

private:
    Handle<Image> _ballImg;
    Handle<Node> _objFx;
};

class UIRewardBoxPopupView final : public RewardRevealView {
public:
    Handle<Node> rectPivotItemBox;

    void Describe(Fields& fields) override;
};

}  // namespace Orvane::UI
