/*
 * Puts the figures of a run over the board and keeps them current. OnStart picks the layout once,
 * endless or stage, and connects the GM signals which that layout needs; the handlers then read
 * their numbers afresh from GM and Managers. The combo hangs on the block count signal in both
 * modes. Coins are polled in Update instead.
 */
#include "gameplay/bars/TopBar.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "gameplay/board/GM.h"
#include "gameplay/shell/Managers.h"
#include "services/Identifiers.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane {
namespace {

constexpr int SmallestCombo = 2;
constexpr int CombosPerColor = 5;
constexpr std::array ComboSounds{"a_combo_5", "a_combo_10", "a_combo_15", "a_combo_20"};
/// The time that a star which has been won takes to fly to its place.
constexpr float StarDelay = 1;

/// The day of the daily challenge, by the server's clock that chose it.
std::string ChallengeDay() {
    // A session without a server time falls back to Clock::UtcNow.
    const GameSession& session = GameService::Session();
    const DateTime day = session.ServerTime ? session.ServerTime->GetServerTime() : Clock::UtcNow();
    return Localize("Bar_Today_Date", day.Day(), day.Month());
}

Color ComboColor(int combo) {
    const GM& gm = GM::Inst();
    // The colour changes at every fifth combo: 2 to 4 give index 0, 5 to 9 give 1, 12 gives 2.
    // Past the end of the palette HpColors takes over. The index is unsigned, so a negative combo
    // must not get here; SetComboText returns before that.
    const std::size_t index = combo / CombosPerColor;
    return index < gm.Colors().size() ? gm.Colors()[index] : gm.HpColors();
}

}  // namespace

ORVANE_COMPONENT(TopBar, Component, _txtStage, _txtStageCaption, _txtLine, _txtBlock, _txtScore, _txtCombo, _txtCoin,
                 _star, _objStar, _objCoin, _comboAnim)

void TopBar::OnCreate() {
    // SetTop counts from this place, so repeated calls replace one another instead of adding up.
    _firstPos = GetNode().AnchoredPosition();
}

void TopBar::OnStart() {
    GM& gm = GM::Inst();
    const bool endless = Managers::Data().IsInfinity;
    _txtStage->GetNode().Parent()->SetActive(!endless);
    _objStar->SetActive(!endless);
    _txtScore->GetNode().Parent()->SetActive(endless);
    _objCoin->SetActive(endless);
    _txtBlock->SetKey(endless ? "Bar_Line" : "Bar_Block");

    gm.OnBlockCountChanged.Connect(this, &TopBar::SetComboText);
    if (endless) {
        gm.OnTextChanged.Connect(this, &TopBar::SetLineText);
        SetLineText();
    } else {
        // The daily board is one of the stages, but the player is not at that level: it is the day that counts.
        if (GameService::Session().PlayGameMode == EGameMode::DailyChallenge) {
            if (_txtStageCaption) _txtStageCaption->SetKey("Bar_Today");
            _txtStage->SetText(ChallengeDay());
        } else {
            _txtStage->SetText(ToString(Managers::Data().Stage));
        }
        gm.OnBlockCountChanged.Connect(this, &TopBar::SetBlockText);
        gm.OnAllClear.Connect(this, &TopBar::SetStar);
        // The signals report later changes, so the first figures are written here.
        SetBlockText();
        RunTask(SetStar());
    }
}

void TopBar::Update() {
    const std::int64_t coins = ItemModelFactory::CreateOrGet(EItem::Coin_Free)->Amount() +
                               ItemModelFactory::CreateOrGet(EItem::Coin_Cash)->Amount();
    // The exchange stores the new sum and yields the old one, so the text is rebuilt only on a
    // change. The initial -1 makes the first frame write even a sum of 0.
    if (std::exchange(_shownCoins, coins) != coins) _txtCoin->SetText(ToString(coins));  // as the lobby counts them
}

void TopBar::SetTop(float top) {
    GetNode().SetAnchoredPosition(_firstPos - Vec2{0, top});
}

void TopBar::SetLineText() {
    _txtLine->SetText(ToString(GM::Inst().Line()));
    _txtScore->SetText(ToString(Managers::Data().BestScore));
}

void TopBar::SetBlockText() {
    // The same text field holds the line number in an endless run; OnStart connects just one of
    // the two writers.
    _txtLine->SetText(ToString(GM::Inst().BlockCount));
}

Task<> TopBar::SetStar() {
    co_await Delay(StarDelay);
    // Star() is read after the wait, so a star won meanwhile counts. With Star() at 2, nodes 0 and
    // 1 are on and the others off.
    for (int i = 0; i < std::ssize(_star); ++i) _star[i]->SetActive(i < Managers::Data().Star());
}

void TopBar::SetComboText() {
    const int combo = GM::Inst().Combo;
    // A negative combo plays the way out, and only if the text is showing. 0 and 1 go on below and
    // hide the node at once.
    if (combo < 0) {
        if (_comboAnim->IsActiveAndEnabled()) _comboAnim->Continue("Combo Text_Out");
        return;
    }
    _comboAnim->SetNodeActive(combo >= SmallestCombo);
    if (combo < SmallestCombo) return;

    // Combo 2 plays the first sound and 5 the fourth; higher combos stay with the fourth.
    GM::PlaySound(ComboSounds[std::min<std::size_t>(combo - SmallestCombo, ComboSounds.size() - 1)]);
    _txtCombo->SetText(ToString(combo));
    _txtCombo->color = ComboColor(combo);
    _comboAnim->SetTrigger("Play");
}

}  // namespace Orvane
