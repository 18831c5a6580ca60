/*
 * Stands in for a loading animation by counting steps in a text, with a one-second delay after
 * each. Both directions share the counter; only the fade in then waits for the animator. The text
 * and the animator may each be absent, and the count takes as long without them.
 */
#include "devtools/samples/SampleLoadingView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"

namespace Orvane::DevTools {
namespace {

constexpr int FadeSteps = 5;

}  // namespace

ORVANE_COMPONENT(SampleLoadingView, Component, _textLoadingMessage, _anim)

Task<> SampleLoadingView::FadeIn() {
    Log::Info("강제 페이드 인 5초");
    co_await CountSeconds("Loading fade in {0}");
    if (_anim) co_await _anim->WaitForEnd();
}

Task<> SampleLoadingView::FadeOut() {
    Log::Info("강제 페이드 아웃 5초");
    return CountSeconds("Loading fade out {0}");
}

// The format is taken by value so that the coroutine owns it: FadeOut returns this task
// unfinished, after its own temporary string is gone.
Task<> SampleLoadingView::CountSeconds(std::string format) {
    for (int step = 1; step <= FadeSteps; ++step) {
        if (_textLoadingMessage) _textLoadingMessage->SetText(Format(format, step));
        co_await Delay(1);
    }
}

}  // namespace Orvane::DevTools
