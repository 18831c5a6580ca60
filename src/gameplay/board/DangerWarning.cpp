/*
 * Counts the blocks that have reached the warning rows, shows the glow and starts the alarm when
 * there are some, and ends both once the countdown of destroyed blocks reaches zero.
 */
#include "gameplay/board/DangerWarning.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Element.h"

namespace Orvane {

namespace {

Task<> SoundAlarm() {
    for (int i = 0; i < 3; ++i) {
        GM::PlaySound("a_line_warning");
        co_await Delay(1);
    }
}

}  // namespace

ORVANE_COMPONENT(DangerWarning, Component, _warning)

void DangerWarning::CheckpenultimateBlockCount() {
    // Counted afresh at every call, so the result does not depend on earlier countdowns. Help
    // items are left out.
    _penultimateBlockCount =
        static_cast<int>(std::ranges::count_if(GM::Inst().Grid().lElement(), [](const Element* element) {
            return element->Data.PosY >= Define::WarningRow && element->Data.BlockType != Define::BlockType::Help;
        }));
    if (_penultimateBlockCount == 0) return StopWarning();
    _warning->SetActive(true);
    _alarm = StartRoutine(SoundAlarm());
}

void DangerWarning::SetpenultimateBlockCount() {
    // At zero or below this merely stops the warning again.
    if (--_penultimateBlockCount <= 0) StopWarning();
}

void DangerWarning::StopWarning() {
    _warning->SetActive(false);
    StopRoutine(_alarm);
}

}  // namespace Orvane
