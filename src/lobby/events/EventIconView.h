#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Orvane {
class Animator;
class Button;
class Image;
class Slider;
class SoundPlayer;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// A gauge of points on the home page, with a label that announces what the last game brought.
class EventIconView : public Component {
public:
    Handle<Button> btnClick;
    Handle<Text> textGaugeIndicator;

    /// From 0 to 1. The first value and a drop show at once; a rise is animated.
    void SetProgress(float progress);
    Task<> PlayDoneAnim();
    /// Shows "+value"; false when that is cut short.
    Task<bool> PlayGetValueAmount(std::int64_t value);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    virtual void PlayGainFx();

    Handle<Animator> _animFx;
    Handle<SoundPlayer> _soundGaugeFillUp;

private:
    void ShowFill(float fill);

    /// A gauge is a bar or a ring; the pivot turns with the edge of a ring's fill.
    OptionalHandle<Slider> _sliderProgress;
    OptionalHandle<Image> _imageProgress;
    OptionalHandle<Node> _transPivotFx;
    Handle<Animator> _animGetValue;
    Handle<Text> _textGetValue;
    Handle<SoundPlayer> _soundGetPoint, _soundGaugeFull;
    /// With "{0}" in it, the label is written through it.
    std::string _formatGetValue;
    /// The fills that stand for an empty and a full gauge.
    float _progressMin = 0, _progressMax = 1;
    float _fill = 0;
    bool _isProgressFirst = true;
};

}  // namespace Orvane::UI
