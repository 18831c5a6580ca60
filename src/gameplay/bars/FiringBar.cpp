/*
 * Shows the recall and speed-up buttons during a volley, and speeds the game up by itself if the
 * volley lasts too long. SetFiring begins and ends each of these periods.
 */
#include "gameplay/bars/FiringBar.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/GM.h"

namespace Orvane {
namespace {

void SpeedUp() {
    Time::SetScale(static_cast<float>(BoardValue(Define::TimeScaleUp_Index)));
}

}  // namespace

ORVANE_COMPONENT(FiringBar, Component, _btnRetrieve, _btnSpeedUp, _covered)

void FiringBar::OnCreate() {
    _btnRetrieve->onClick.Connect(this, &FiringBar::Retrieve);
    _btnSpeedUp->onClick.Connect(this, SpeedUp);
}

void FiringBar::SetFiring(bool firing) {
    _isFiring = firing;
    SetNodeActive(firing);
    _covered->alpha = firing ? 0 : 1;
    _covered->blocksRaycasts = !firing;
    // Ends the countdown of the previous volley, which could otherwise speed up the next one too
    // early.
    StopAllRoutines();
    if (!firing) return;
    // Retrieve disables the button for the rest of a volley, so each new one has to enable it.
    _btnRetrieve->SetInteractable(true);
    StartRoutine(SpeedUpWhenLong());
}

void FiringBar::ActiveRetrieveBtn(bool active) {
    if (_isFiring) _btnRetrieve->SetNodeActive(active);
}

Task<> FiringBar::SpeedUpWhenLong() {
    co_await Delay(static_cast<float>(BoardValue(Define::SpeedUpBtnTime_Index)));
    SpeedUp();
}

void FiringBar::Retrieve() {
    // One recall is enough for a volley, so further taps are shut out first.
    _btnRetrieve->SetInteractable(false);
    GM::Inst().RetrieveBall();
}

}  // namespace Orvane
