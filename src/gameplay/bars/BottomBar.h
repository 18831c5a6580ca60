#pragma once

#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Orvane {

class Button;

/// The bar under the board, with the pause button.
class BottomBar : public Component {
public:
    /// Stops the game behind the pause popup, unless it is already won or lost.
    void OnClickPauseBtn();
    /// On a wide screen the raised board leaves the bar less height under the floor, so the bar stands smaller there
    /// and keeps clear of the ball count under the launcher.
    void SetWide(bool wide);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> Pause();
    Task<bool> GiveUp();

    Handle<Button> _btnPause;
    /// The bar's size on a wide screen, as a share of its usual size, from its foot.
    float _wideScale = 1;
    std::optional<TimeStop> _timeStop;
};

}  // namespace Orvane
