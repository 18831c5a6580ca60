/*
 * Turns the screen's shape and the ad state into a camera size, a camera height and a top bar
 * offset, then hands them to the camera, both bars and the tutorial cards. CameraFit::For does the
 * sums and touches nothing, while Fit applies them at Init and after each resize.
 */
#include "gameplay/board/BoardCamera.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "gameplay/bars/BottomBar.h"
#include "gameplay/bars/TopBar.h"
#include "gameplay/tutorial/TutorialBubble.h"
#include "platform/Device.h"
#include "services/records/PlayerOptions.h"

namespace Orvane {

ORVANE_COMPONENT(BoardCamera, Component, _camera)

CameraFit CameraFit::For(Vec2 screenSize, bool adFree) {
    constexpr float FullSize = 110, SizeUnderBanner = 125, NarrownessPerUnit = 0.0036503172f, Wide = -0.15f;
    // Positive when the screen is narrower than 9:16. 1080 x 2400 gives 0.5625 - 0.45 = 0.1125,
    // which adds about 30.8 to the size of 110. 3:4 gives -0.1875, which is below Wide.
    const float narrowness = 9.f / 16 - screenSize.x / screenSize.y;
    if (narrowness > 0) return {.size = FullSize + narrowness / NarrownessPerUnit};
    if (adFree) return {.size = FullSize};
    if (narrowness < Wide) return {.size = SizeUnderBanner, .height = 17, .topOffset = 215};
    return {.size = SizeUnderBanner, .topOffset = 90};
}

void BoardCamera::Init(bool adFree) {
    Fit(adFree);
    // The ad state is captured by value, so each resize uses the one given to Init.
    Screen::OnResized().Connect(this, [this, adFree] { Fit(adFree); });
}

void BoardCamera::Fit(bool adFree) {
    const CameraFit fit = CameraFit::For(Screen::Size(), adFree);
    _camera->SetOrthographicSize(fit.size);
    _camera->SetPosition({0, fit.height});
    // Both bars have to be in the scene by now; only the tutorial cards may be missing.
    Scenes::FindComponent<TopBar>()->SetTop(fit.topOffset);
    // Only a raised camera brings the counters down to the board, and the floor down to the item slots.
    if (auto* cards = Scenes::FindComponent<TutorialBubble>()) cards->SetWide(fit.height > 0);
    Scenes::FindComponent<BottomBar>()->SetWide(fit.height > 0);
}

void BoardCamera::Shake() {
    if (PlayerOptions::VIBRATION.Get()) Service<Platform::IDevice>::Get().Vibrate();
    _camera->GetNode().Get<Animator>().Play("Shake");
}

}  // namespace Orvane
