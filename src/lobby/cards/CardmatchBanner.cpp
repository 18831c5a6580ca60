/*
 * Runs the lobby banner that turns stars into card games. OnCreate reads which item pays and how
 * much a game costs, and then either hides the banner or connects it to the star event and its
 * button. ShowGauge splits the stars into whole games and a remainder, holding back newly won ones
 * until GetStar has announced them. A tap takes the price first and then switches on the game's
 * node, which begins the game.
 */
#include "lobby/cards/CardmatchBanner.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "lobby/cards/ActionEvents.h"
#include "lobby/cards/UI_CardMatching.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {
namespace {

constexpr Color Unaffordable{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ORVANE_COMPONENT(CardmatchBanner, Component, _objNewStars, _slider, _txtStar, _txtTag, _txtNewStars, _img)

void CardmatchBanner::OnCreate() {
    _itemId = CommonStaticValue::Value(CommonKey::CARDGAME_STAMINA_ID);
    // At least 1, because ShowGauge divides by it.
    _cost = std::max(1, CommonStaticValue::Value(CommonKey::CARDGAME_STAMINA_COUNT));
    // Hidden for a player who has never won or opened a game and can't pay for one. The return
    // also skips the connections below.
    if (!Managers::Data().NotFirstCard && ItemController::Amount(_itemId) < _cost &&
        Prefs::GetInt(UI_CardMatching::OpenedKey) == 0)
        return SetNodeActive(false);

    ActionEvents::StarEvent().Connect(this, &CardmatchBanner::GetStar);
    GetNode().Get<Button>().onClick.Connect(this, &CardmatchBanner::OnClick);
}

void CardmatchBanner::ShowGauge() {
    // Stars not yet announced are left out. With 25 owned, 4 of them new, and a cost of 10, 21
    // remain: 2 games and a gauge of 1/10. The floor of 0 covers a player who has spent below the
    // number of new ones.
    const auto stars =
        std::max<std::int64_t>(0, ItemController::Amount(_itemId) - Prefs::GetInt(ActionEvents::StarStackKey));
    const std::int64_t games = stars / _cost, rest = stars % _cost;
    _txtStar->SetText(Format("{0}/{1}", rest, _cost));
    _slider->SetNormalizedValue(static_cast<float>(rest) / static_cast<float>(_cost));
    // A badge promises a game that can be played now; below the level that opens the game there is none.
    const bool playable = games > 0 && !UI_CardMatching::IsLocked();
    _txtTag->SetText(ToString(games));
    _txtTag->GetNode().Parent()->SetActive(playable);
    _img->color = playable ? Color{} : Unaffordable;
}

void CardmatchBanner::GetStar() {
    _txtNewStars->SetText(Format("x{0}", Prefs::GetInt(ActionEvents::StarStackKey)));
    _objNewStars->SetActive(true);
    // Cleared after the text has used it. From here the gauge counts these stars too, and
    // OnAnimationEndEvent redraws it.
    Prefs::SetInt(ActionEvents::StarStackKey, 0);
}

void CardmatchBanner::OnClick() {
    // Stars that bought a locked game would be lost.
    if (UI_CardMatching::IsLocked()) return ToastMessage::Message(UI_CardMatching::LockMessage());
    if (!ItemController::TryUseItem(_itemId, _cost)) return ToastMessage::Message(Localize("Toast_Not_Enough_Star"));
    GetNode().FindInParents<UI_MainCanvas>()->GetNode().FindInChildren<UI_CardMatching>()->SetNodeActive(true);
    GameService::SaveItemDataOnly().Detach();
    ShowGauge();
}

}  // namespace Orvane::UI
