/*
 * Fills the popups of the level and star gauges, writing the progress and how much is still
 * missing.
 */
#include "lobby/events/EventPopups.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane::UI {

ORVANE_COMPONENT(EventPopupView, PopupView, sliderProgress, textProgress, textMessage)

void EventPopupView::SetGauge(std::int64_t current, std::int64_t max) {
    // Divides by max, so callers must pass a value above zero.
    sliderProgress->SetValue(static_cast<float>(current) / static_cast<float>(max));
    textProgress->SetText(Format("{0}/{1}", current, max));
}

void LevelEventPopupController::Show(std::int64_t points, int threshold) {
    auto& view = GetView<EventPopupView>();
    // In infinity mode the gauge is left untouched and a text without a number is shown.
    if (GameService::IsActiveInfinityMode())
        return view.textMessage->SetText(Localize("EventPopup_Level_Desc_Endless"));
    view.SetGauge(points, threshold);
    // A missing point counts as one level: at level 43 with 7 of 10 points, 3 + 43 names level 46.
    view.textMessage->SetText(
        Localize("EventPopup_Level_Desc", threshold - points + GameService::UserInfo::StageLevel()));
}

void StarEventPopupController::Show(std::int64_t points, int threshold) {
    auto& view = GetView<EventPopupView>();
    view.SetGauge(points, threshold);
    view.textMessage->SetText(Localize("EventPopup_Star_Desc", threshold - points));
}

}  // namespace Orvane::UI
