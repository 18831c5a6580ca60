/*
 * Two relays: TabAction announces the stored tab each time it is enabled, then deactivates itself,
 * and BtnInfoLink forwards a call to the canvas's InfoAction if a canvas is found.
 */
#include "lobby/classic/LobbyAids.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "lobby/cards/ActionEvents.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "lobby/pager/MenuIndicator.h"
#include "platform/Preferences.h"

namespace Orvane::UI {

ORVANE_REGISTER(TabAction)
ORVANE_REGISTER(BtnInfoLink)

void TabAction::OnEnable() {
    StartRoutine(Announce());
}

Task<> TabAction::Announce() {
    co_await NextFrame();
    // With no tab stored, listeners receive -1.
    ActionEvents::TabEvent().Raise(Prefs::GetInt(MenuIndicatorView::TabKey, -1));
    SetNodeActive(false);
}

void BtnInfoLink::Off() {
    if (auto* lobby = Scenes::FindComponent<UI_MainCanvas>()) lobby->InfoAction.Raise();
}

}  // namespace Orvane::UI
