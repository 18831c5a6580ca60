/*
 * Plays the card game from the deal to the prize. Enabling the node starts a game: it clears the
 * last one, fetches a reward list for each grade and deals the grid. A tap runs Turn, which draws
 * a grade at that moment, files the card under it in _match and, at the third card of a grade,
 * pays the prize before the animations play. _isCanOpen is the lock that admits one turn at a
 * time, and _isWon blocks both further turns and the exit popup. The two ways out, Win and a
 * confirmed exit, meet in CloseCardGame.
 */
#include "lobby/cards/UI_CardMatching.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "lobby/cards/UI_Card.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "platform/Preferences.h"
#include "popups/classic/ClassicPopups.h"
#include "popups/guides/ContentGuides.h"
#include "popups/rewards/RewardPopups.h"
#include "services/boxes/BoxRewardUtils.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/localisation/LocalizationManager.h"
#include "services/sound/SoundManager.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {
namespace {

constexpr int TopGrade = UI_CardMatching::GradeCount - 1;
constexpr int CardsToWin = 3;
constexpr int FirstBoxId = 2001;
constexpr float FlipSeconds = 0.5f, MatchSeconds = 1.5f;
constexpr std::string_view GuideSeenKey = "CardMatchingInfo";

void OpenGuide() {
    PopupController::CreatePopup<ContentGuideCardMatchingPopupController>();
}

void Play(std::string_view sound) {
    SoundManager::Instance().PlayEffect(sound);
}

}  // namespace

ORVANE_COMPONENT(UI_CardMatching, Component, _grid, _btnInfo, _btnClose, _txtCount, _rtSafeArea, _color)

bool UI_CardMatching::IsLocked() {
    return GameService::UserInfo::StageLevel() < CommonStaticValue::GetLevelUnlock2NdContent();
}

std::string UI_CardMatching::LockMessage() {
    return Localize("2nd_Contents_Lock_Message", CommonStaticValue::GetLevelUnlock2NdContent());
}

int UI_CardMatching::ChooseGrade(const std::array<int, GradeCount>& turned, bool hasWonBefore, float roll) {
    // Until the first win, a pair of any grade makes every further card a top one. From two cards
    // of grade 0 and none else, the next three are top grade and win on the fifth card.
    if (!hasWonBefore && std::ranges::max(turned) >= CardsToWin - 1) return TopGrade;

    // A grade grows less likely with each of its cards already turned, and one without a table row
    // keeps weight 0. With start rates 50, 30, 20 and a minus rate of 10, one card of grade 0
    // leaves 40, 30, 20. A roll of 0.5 then draws 45, which passes 40 but is below 70: grade 1.
    std::array<int, GradeCount> weights{};
    for (int grade = 0; grade < GradeCount; ++grade)
        if (const CardGameInfoData* row = BoardTables().CardGame.GetData(grade + 1))
            weights[grade] = row->Start_Rate - row->Minus_Rate * turned[grade];
    const float drawn = roll * static_cast<float>(std::reduce(weights.begin(), weights.end()));
    for (int grade = 0, total = 0; grade < GradeCount; ++grade) {
        total += weights[grade];
        if (drawn < static_cast<float>(total)) return grade;
    }
    // Reached when the roll is exactly 1 or the weights add up to 0.
    return 0;
}

void UI_CardMatching::OnCreate() {
    _btnInfo->onClick.Connect(this, OpenGuide);
    _btnClose->onClick.Connect(this, &UI_CardMatching::ClickCloseCardGame);
    for (const Handle<UI_Card>& card : _grid->cards)
        card->cardBtn->onClick.Connect(this, [this, card] { StartRoutine(Turn(card)); });
    ItemModelFactory::CreateOrGet(CommonStaticValue::Value(CommonKey::CARDGAME_STAMINA_ID))
        ->ItemValue.Subscribe(this, [this](std::int64_t stars) { _txtCount->SetText(ToString(stars)); });
}

void UI_CardMatching::OnEnable() {
    // Registers for the back key; CloseCardGame lets go of it.
    _backKey.emplace(*this);
    Play("b_card_shuffle");
    _isWon = false;
    _match = {};
    // Fetched once for a game, so the cards, the payment and the popup use the same list. Grades 0
    // to 2 take boxes 2001 to 2003.
    for (int grade = 0; grade < GradeCount; ++grade)
        _listRewards[grade] = BoxRewardUtils::GetBoxRewardItem(FirstBoxId + grade);
    ShowLobbyBars(false);
    SetAdSpace();
    Managers::Data().TempInt = 1;
    // Also keeps CardmatchBanner from hiding itself when the stars run out.
    Prefs::SetInt(OpenedKey, 1);
    if (Prefs::GetInt(GuideSeenKey) == 0) {
        OpenGuide();
        Prefs::SetInt(GuideSeenKey, 1);
    }
    StartRoutine(Deal());
}

void UI_CardMatching::SetAdSpace() {
    Insets margins = _rtSafeArea->Margins();
    // Leaves room at the top unless the buff that removes ads is valid.
    margins.top = BuffUtils::CheckValid(EBuff::RemoveAds) ? 0 : Prefs::GetFloat("ScreenTopSize");
    _rtSafeArea->SetMargins(margins);
}

void UI_CardMatching::ShowLobbyBars(bool show) const {
    if (auto* lobby = GetNode().FindInParents<UI_MainCanvas>()) lobby->SetTopDown(show);
}

Task<> UI_CardMatching::Deal() {
    co_await _grid->Deal();
    // Until now taps have no effect, since CloseCardGame leaves the lock shut.
    _isCanOpen = true;
}

Task<> UI_CardMatching::Turn(Handle<UI_Card> card) {
    if (!_isCanOpen || card->IsOpen()) co_return;
    std::array<int, GradeCount> turned{};
    // Counted before this card is added, as ChooseGrade expects.
    std::ranges::transform(_match, turned.begin(), [](const auto& cards) { return static_cast<int>(cards.size()); });
    const int grade = ChooseGrade(turned, Managers::Data().NotFirstCard, Random::Value());
    _match[grade].push_back(card);
    // With three grades, six cards can be turned without a win, so the seventh decides at the
    // latest.
    _isWon = std::ssize(_match[grade]) >= CardsToWin;
    // Shut before the first wait, so that a tap during the flip ends at the check above.
    _isCanOpen = false;
    if (_isWon) PayPrize(grade);

    Play("b_card_flip");
    // `_color` needs an entry for each grade; `at` throws if one is missing.
    card->SetImage(_listRewards[grade], _color.at(grade), grade);
    card->Flip();
    co_await Delay(FlipSeconds);
    if (grade == TopGrade) {
        Play("b_card_gold");
        card->ShowGold();
    }
    // After a win the lock stays shut until the next deal.
    _isCanOpen = !_isWon;
    if (_isWon) co_await Win(grade);
}

void UI_CardMatching::PayPrize(int grade) {
    // Reads the old value while setting the flag, so `first` is true for the first win alone. Turn
    // has already used the flag to choose the grade.
    const bool first = !std::exchange(Managers::Data().NotFirstCard, true);
    RewardHelper::GetReward(_listRewards[grade]);
    // With the end of the first game, which is dealt otherwise, so that a cut cannot leave that game to be won again.
    Managers::Data()
        .SaveCustomStorage(first,
                           {.types = {Brel::StoredType::Of<UserItemData>(), Brel::StoredType::Of<UserBuffData>()}})
        .Detach();
}

Task<> UI_CardMatching::Win(int grade) {
    Play("b_card_match");
    for (const auto& card : _match[grade]) card->ShowMatch();
    _grid->EndGame();
    co_await Delay(MatchSeconds);

    const auto popup = PopupController::CreatePopup<UIRewardPopupController>();
    popup->SettingRewardItems(_listRewards[grade]);
    popup->StartReward();
    // Closes directly, because ClickCloseCardGame does nothing once the game is won.
    CloseCardGame();
}

void UI_CardMatching::ClickCloseCardGame() {
    // A game that is won closes by itself; leaving it sooner would forfeit the prize.
    if (!_isWon && !(_exitPopupCon && _exitPopupCon->IsOpen())) StartRoutine(OpenClosePopup());
}

Task<> UI_CardMatching::OpenClosePopup() {
    const auto popup = PopupController::CreatePopup<UIExitPopupController>();
    // Kept before the wait, so that another press of the button or back key finds the popup open
    // and doesn't create a second one.
    _exitPopupCon = popup;
    popup->Init(Localize("CardReward_Exit_Title"), Localize("CardReward_Exit_Desc"), Localize("Common_Continue"),
                Localize("Common_Out"));
    // A true result means leaving; otherwise the game goes on as it stands.
    if (co_await popup->AwaitResult()) CloseCardGame();
}

void UI_CardMatching::CloseCardGame() {
    // Given up before the node goes off, so the back key no longer leads to this game.
    _backKey.reset();
    Managers::Data().TempInt = 0;
    _isCanOpen = false;
    ShowLobbyBars(true);
    SetNodeActive(false);
}

}  // namespace Orvane::UI
