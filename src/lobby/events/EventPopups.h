#pragma once

#include "services/screens/PopupController.h"

namespace Orvane {
class Slider;
}

namespace Orvane::UI {

class EventPopupView : public PopupView {
public:
    Handle<Slider> sliderProgress;
    Handle<Text> textProgress, textMessage;

    void SetGauge(std::int64_t current, std::int64_t max);
    void Describe(Fields& fields) override;
};

/// Tells at which level the next level box opens.
class LevelEventPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_LevelEvent";

    void Show(std::int64_t points, int threshold);
};

/// Tells how many stars the next star box needs.
class StarEventPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_StarEvent";

    void Show(std::int64_t points, int threshold);
};

}  // namespace Orvane::UI
