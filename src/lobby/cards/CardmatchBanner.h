#pragma once

#include "engine/scene/Node.h"
#include "widgets/aids/MotionAids.h"

namespace Orvane {
class Image;
class Slider;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// Shows how many card games the player's stars pay for, and sells one at a tap.
class CardmatchBanner : public Component, public IAnimationEvent {
public:
    void OnAnimationEndEvent() override { ShowGauge(); }
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowGauge(); }
    void OnDisable() override { _objNewStars->SetActive(false); }
    void ShowGauge();
    void GetStar();
    void OnClick();

    Handle<Node> _objNewStars;
    Handle<Slider> _slider;
    Handle<Text> _txtStar, _txtTag, _txtNewStars;
    Handle<Image> _img;
    int _itemId = 0;
    int _cost = 1;
};

}  // namespace Orvane::UI
