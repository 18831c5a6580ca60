/*
 * Runs the board's turn cycle and gives the other parts access to each other. SetUp settles the
 * buffs, initialises the grid and starts or resumes play; from then on Update waits until balls
 * and blocks are at rest, and either ends the volley or lets the player aim. Ending a volley fires
 * the boosters, then leads to an all-clear or to GenerateLine, which brings in rows one by one.
 * CanPlay and GeneratingLine tie these coroutines to Update: the first holds input back, the
 * second counts the rows still due.
 */
#include "gameplay/board/GM.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "gameplay/balls/Aiming.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/balls/DestroyBall.h"
#include "gameplay/bars/BottomBar.h"
#include "gameplay/bars/FiringBar.h"
#include "gameplay/board/BoardCamera.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/BoardScenery.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/Boosters.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/board/DangerWarning.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GameEnd.h"
#include "gameplay/board/Interstitial.h"
#include "gameplay/effects/StarFx.h"
#include "gameplay/elements/Block.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/screens/AndroidBackButtonManager.h"
#include "services/sound/SoundManager.h"
#include "services/tables/CommonKey.h"

namespace Orvane {

namespace {

constexpr float HitSoundInterval = 0.05f;
constexpr int MostStars = 3;
/// The stage whose lesson, on stars, waits for the first all-clear.
constexpr int StarLessonStage = 2;

template <class T>
T& InScene() {
    if (T* found = Scenes::FindComponent<T>()) return *found;
    throw MissingObjectError("The game scene has no " + TypeName(typeid(T)));
}

bool Throttle(float& wait) {
    if (wait > 0) return false;
    wait = HitSoundInterval;
    return true;
}

/// Players who come from the old game keep its aiming style.
void ChooseFirstLaunchType() {
    // The version stored below keeps this from running again, so a later choice by the player is
    // not overwritten.
    if (Prefs::GetFloat("Update_Ver") > 0) return;
    const auto type = Prefs::GetInt("LegacyUser") == 0 ? Define::LaunchType::Touch : Define::LaunchType::Slingshot;
    Prefs::SetInt("LaunchType", static_cast<int>(type));
    Prefs::SetFloat("Update_Ver", Define::Version);
}

}  // namespace

ORVANE_COMPONENT(GM, Component, _colors, _hpColor)

ElementManager& GM::Grid() const {
    return *_grid;
}
BallManager& GM::Balls() const {
    return *_balls;
}
BoardEffects& GM::Effects() const {
    return *_effects;
}
GameEnd& GM::End() const {
    return *_end;
}
EndlessRun& GM::Run() const {
    return *_run;
}
DangerWarning& GM::Warning() const {
    return *_warning;
}
CollectionBuffs& GM::Buffs() const {
    return *_buffs;
}
BoardCamera& GM::View() const {
    return *_view;
}
BoardScenery& GM::Scenery() const {
    return *_scenery;
}
DestroyBall& GM::InvincibleBall() const {
    return *_destroyBall;
}

void GM::OnCreate() {
    if (Scenes::ActiveName() != "GameScene") return SetEnabled(false);
    _grid = InScene<ElementManager>();
    _balls = InScene<BallManager>();
    _effects = InScene<BoardEffects>();
    _boosters = InScene<Boosters>();
    _end = InScene<GameEnd>();
    _run = InScene<EndlessRun>();
    _warning = InScene<DangerWarning>();
    _buffs = InScene<CollectionBuffs>();
    _view = InScene<BoardCamera>();
    _scenery = InScene<BoardScenery>();
    _destroyBall = InScene<DestroyBall>();
    _firingBar = InScene<FiringBar>();
    _bottomBar = InScene<BottomBar>();
    _bouncePad = Scenes::Find("bouncePad");
    // Once every part of the scene has been created and enabled, and before any of them starts.
    Scenes::OnLoaded().Connect(this, &GM::SetUp);
}

void GM::SetUp() {
    DataManager& data = Managers::Data();
    AndroidBackButtonManager::Instance().Clear();
    _adFree = BuffUtils::CheckValid(EBuff::RemoveAds);
    _view->Init(_adFree);
    data.IsPreLevelMode = !data.IsInfinity && GameService::Session().PlayGameMode != EGameMode::DailyChallenge;
    if (data.IsInfinity) {
        BallId = data.BallId;
        // The buffs come first, because the starting balls and the step of each line depend on
        // Boost. Without such a buff it is 1.
        _buffs->CheckCollectionBuff();
        Boost = _buffs->ValueOf(CollectionBuffType::Boost, 1);
    }
    data.Setting();
    // Loading a run here fills in the line, the ball count and the shot that GameStart looks at
    // next.
    _grid->Init();
    GameStart();
}

void GM::GameStart() {
    DataManager& data = Managers::Data();
    ChooseFirstLaunchType();
    SetFiring(false);
    OffBouncePad();
    OnTextChanged.Raise();
    Prefs::SetInt("ZVmanDialog", 0);
    // A newcomer is told by the player's own level, as for the special blocks, whatever stage is played.
    _lineCount = data.IsInfinity || GameService::UserInfo::StageLevel() <= BoardValue(Define::TutoLv_StartLine) ? 1 : 3;

    // A restored run has already set its ball count; only a new game works it out.
    if (StartBallCount == 0) StartBallCount = _grid->CheckBallCount();
    _balls->Init(StartBallCount);
    _scenery->ShowBackgroundOf(BallId);

    if (!data.IsInfinity) {
        CanUseEngel = CommonValue(CommonKey::NEWBIECARE_REWARD) >= data.Stage;
    } else if (_line != 0) {
        RunTask(ResumeRun());
        return;
    } else {
        // Free continues are stored as a debt: two of them start the count at -2. ResumeRun greys
        // the icon out once the count is no longer negative.
        data.ContinueCount = -_buffs->ValueOf(CollectionBuffType::FreeContinues, 0);
        _line = data.Stage;
    }
    StartRoutine(GenerateLine(_lineCount, true));
}

Task<> GM::ResumeRun() {
    BallCollectionIcon* freeContinues = _buffs->Find(CollectionBuffType::FreeContinues);
    if (freeContinues && Managers::Data().ContinueCount >= 0) freeContinues->SetColorGray();
    // A stored direction means that a volley was under way at the time of the save. It is fired
    // again, and cleared so that it is not fired twice.
    if (ShootAngle != Vec2{}) _balls->StartShoot(std::exchange(ShootAngle, {}));
    _warning->CheckpenultimateBlockCount();
    co_await Delay(1);
    CanPlay = true;
}

void GM::Update() {
    const bool popupOpen = AndroidBackButtonManager::Instance().Count() > 0;
    if (Time::Scale() > 0 && !popupOpen && !IsGameOver) _secondsPlayed += Time::UnscaledDelta;
    CountAdvertisementTime();
    if (Input::PointerPressed()) Managers::Data().TooltipAction.Raise();
    _soundWait = std::max(0.f, _soundWait - Time::Delta());
    _invincibleSoundWait = std::max(0.f, _invincibleSoundWait - Time::Delta());

    // CheckShootable comes last because it also refreshes IsShootable, which keeps its former
    // value while an earlier condition holds.
    if (IsTutorial || !CanPlay || Time::Scale() == 0 || !CheckShootable()) return;
    // Everything is at rest after a shot, so the volley is over. This precedes the popup test, so
    // that an open popup does not hold up the turn.
    if (IsShootTrigger) return MoveComplete();
    if (popupOpen) return;
    _balls->Aim().Drag();
    if (Input::BackPressed() && Time::Scale() == 1) {
        Input::ConsumeBack();
        _bottomBar->OnClickPauseBtn();
    }
}

bool GM::CheckShootable() {
    IsShootable = !IsBlockMoving && !(_isInvincibleBall && _destroyBall->IsMoving) && !_balls->CheckBallsIsMoving();
    return IsShootable;
}

void GM::MoveComplete() {
    // Balls still waiting to be launched keep the volley open, even if none is moving at this
    // moment.
    if (_balls->IsLaunching()) return;
    // Cleared at once, or the next Update could end the same volley again.
    IsShootTrigger = false;
    // DestroyBlock raises it before anyone is told, so the first block of a volley makes it 0.
    Combo = -1;
    OnBlockCountChanged.Raise();
    _balls->SetBallCount(true);
    _effects->DestroyUsedItem();
    SetFiring(false);
    UseBouncePad();
    StartRoutine(EndTurn());
}

Task<> GM::EndTurn() {
    CanPlay = false;
    co_await _boosters->Fire();
    // Tested after the boosters, which may break the last blocks. On an all-clear, AllClear itself
    // starts the next rows or ends the game, so none is generated here.
    if (!CheckAllClear()) co_await GenerateLine(1, false);
}

Task<> GM::GenerateLine(int count, bool first) {
    CanPlay = false;
    co_await ShowDueAdvertisement();
    co_await (first ? Delay(0.5f) : NextFrame());
    GeneratingLine = count;
    OnUseItem.Raise();
    while (GeneratingLine > 0) {
        // While the previous row is still moving, this pass brings nothing and the loop looks
        // again after the delay. For a count of 3, GeneratingLine runs through 2, 1 and 0.
        if (!IsBlockMoving) AdvanceLine();
        // Checked right after each advance, so that no further row enters a lost game.
        if (IsGameOver) co_return;
        co_await Delay(Define::RowDelay);
    }
    if (first) {
        co_await OpenPlay();
        co_return;
    }
    // Rockets that missed try again at the new row first: the warning then sounds only for what they leave.
    co_await _boosters->Retry();
    if (IsGameOver) co_return;
    TurnEndEvent();
    _warning->CheckpenultimateBlockCount();
}

void GM::AdvanceLine() {
    // Lowered before the grid moves, since NextLine reads it: the run is saved only at 0, and 2
    // marks the first of three rows.
    --GeneratingLine;
    _line += Boost;
    _grid->NextLine();
    OnLineChanged.Raise();
    OnTextChanged.Raise();
}

Task<> GM::OpenPlay() {
    const DataManager& data = Managers::Data();
    // The star lesson's stage shows nothing yet; AllClear shows its tutorial at the first star.
    if (data.IsInfinity ? _line <= 1 : data.Stage != StarLessonStage) _scenery->ShowTutorial();
    const int boosters = data.IsInfinity ? 0 : data.Booster[static_cast<int>(Define::BoosterItem::AddBall)];
    WaitBoostCount = boosters;
    if (boosters <= 0) {
        TurnEndEvent();
        _warning->CheckpenultimateBlockCount();
    }
    // The last of the boosters opens the play gate.
    for (int i = 0; i < boosters; ++i) {
        // The delays add up: three boosters go off at 0, 0.7 and 2.1 seconds.
        co_await Delay(0.7f * static_cast<float>(i));
        _balls->TriggerBallBooster();
    }
}

void GM::TurnEndEvent() {
    _balls->EndPrisonBreak();
}

void GM::AllClear() {
    if (DataManager& data = Managers::Data(); !data.IsInfinity) {
        const int stars = data.Star();
        // The star effect takes the number won so far, 0 to 2. Later all-clears still raise the
        // count, but play no star.
        if (stars < MostStars) InScene<StarFx>().Play(stars);
        if (stars == 0 && data.Stage == StarLessonStage) _scenery->ShowTutorial();
        data.SetStar(stars + 1);
        OnAllClear.Raise();
        // The stage is won only once its last line has been reached. Clearing the board earlier
        // earns the star and brings in more rows.
        if (_line >= MaxLine) {
            GameActive(false);
            _scenery->PlayAllClearAnim(true);
            return _end->GameClear();
        }
    }
    _scenery->PlayAllClearAnim(false);
    StartRoutine(GenerateLine(_lineCount, false));
}

bool GM::CheckAllClear() {
    if (!IsEmptyBlock()) return false;
    AllClear();
    return true;
}

bool GM::IsEmptyBlock() const {
    // Help items may remain on a cleared board. Blocks that are no longer active do not count
    // either, even while they are still in the list.
    return std::ranges::none_of(_grid->lElement(), [](const Element* element) {
        return element->Data.BlockType != Define::BlockType::Help && element->isActive;
    });
}

void GM::GameActive(bool active) {
    CanPlay = active;
    _balls->ActiveBallText(active);
}

Task<> GM::ExitGame() {
    co_await Managers::Data().GameClose();
    co_await NextFrame();
    Prefs::SetInt("ExitPopup", 0);
    Time::SetScale(1);
}

void GM::PlaySound(std::string_view name) {
    SoundManager::Instance().PlayEffect(name);
}

bool GM::CanSound() {
    return Throttle(_soundWait);
}

bool GM::CanInvincibleSound() {
    return Throttle(_invincibleSoundWait);
}

void GM::DestroyBlock(bool item) {
    --BlockCount;
    ++_blocksBroken;
    // Blocks broken by an item lower the count without adding to the combo.
    if (!item) ++Combo;
    OnBlockCountChanged.Raise();
}

void GM::CheckLine() {
    // With nothing left to hit, the balls are called back so that the turn can end without waiting
    // for them to land.
    if (IsFiring() && IsEmptyBlock()) RetrieveBall();
}

void GM::RetrieveBall() {
    if (_isInvincibleBall)
        _destroyBall->Retrieve();
    else
        _balls->RetrieveAllBall();
}

void GM::SetFiring(bool firing) {
    _firingBar->SetFiring(firing);
}

bool GM::IsFiring() const {
    return _firingBar->IsFiring();
}

void GM::SetInvincibleBall(bool armed) {
    // The balls are told only when the state changes, so repeated calls have no effect.
    if (std::exchange(_isInvincibleBall, armed) != armed) _balls->SetInvincible(armed);
}

void GM::InvincibleBallComplete() {
    SetInvincibleBall(false);
    _balls->SetBallCount(true);
    // An all-clear may start new rows from here. Otherwise none enters, as this path does not go
    // through EndTurn.
    CheckAllClear();
    SetFiring(false);
    UseBouncePad();
    Managers::Data().UseItem(Define::ItemIdOf(Define::ActionItem::InvincibleBall));
    Prefs::SetInt("itemTutorial", 0);
    // Set before the save, which then writes the items together with the board and resets the
    // flag.
    Prefs::SetInt("SaveItemTurn", 1);
    _run->Save();
}

void GM::OnBouncePad(Vec2 position) {
    PlaySound("a_useitem_1_floar");
    IsBouncePad = true;
    _bouncePad->SetWorldPosition(position);
    _bouncePad->SetActive(true);
}

void GM::OffBouncePad() {
    IsBouncePad = false;
    _bouncePad->SetActive(false);
}

void GM::UseBouncePad() {
    // The pad is charged when the shot ends, not when it is placed. OffBouncePad lowers this flag,
    // so a second call costs nothing.
    if (!IsBouncePad) return;
    Managers::Data().UseItem(Define::ItemIdOf(Define::ActionItem::BouncePad));
    OffBouncePad();
    Prefs::SetInt("itemTutorial", 0);
}

void GM::CountAdvertisementTime() {
    if (_adFree || !Managers::Data().IsInfinity) return;
    if (Prefs::GetInt("ShowInterstitial") == 1) {
        // A request left in the preferences restarts the clock, and is cleared so that it acts
        // once.
        _advertisementTime = 0;
        Prefs::SetInt("ShowInterstitial", 0);
    }
    _advertisementTime += Time::Delta();
}

Task<> GM::ShowDueAdvertisement() {
    if (_advertisementTime < static_cast<float>(CommonValue(CommonKey::ENDLESS_AD_SECOND))) co_return;
    // High enough to pass the advertisement manager's own cadence.
    Prefs::SetInt("InterstitialCount", 10);
    co_await ShowBoardInterstitial();
    // Reset only after the wait, so time counted while the advertisement was up does not bring the
    // next one closer.
    _advertisementTime = 0;
}

}  // namespace Orvane
