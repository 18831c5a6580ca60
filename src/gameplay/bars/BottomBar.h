#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

class Button;

/// The bar under the board, with the pause button.
class BottomBar : public Component {
public:
    /// Stops the game behind the pause popup.
    void OnClickPauseBtn();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> Pause();

    Handle<Button> _btnPause;
    bool _paused = false;
};

}  // namespace Orvane
