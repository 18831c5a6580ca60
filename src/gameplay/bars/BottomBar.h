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

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> Pause();
    Task<bool> GiveUp();

    Handle<Button> _btnPause;
    std::optional<TimeStop> _timeStop;
};

}  // namespace Orvane
