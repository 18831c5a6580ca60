#pragma once

#include "services/loading/LoadingView.h"

namespace Orvane {
class Animator;
class Text;
}  // namespace Orvane

namespace Orvane::DevTools {

/// A panel of the loading cover that animates itself: each way it counts five seconds of game time, from 1.
class SampleLoadingView : public Component, public ILoadingView {
public:
    Task<> FadeIn() override;
    Task<> FadeOut() override;

    void Describe(Fields& fields) override;

private:
    Task<> CountSeconds(std::string format);

    OptionalHandle<Text> _textLoadingMessage;
    OptionalHandle<Animator> _anim;
};

}  // namespace Orvane::DevTools
