#include <algorithm>
#include <iostream>

#include "Commands.h"
#include "Driver.h"
#include "Hand.h"
#include "Sight.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "gameplay/balls/Aiming.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Element.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/loading/LoadingController.h"
#include "services/rules/StageDifficulty.h"
#include "services/screens/AndroidBackButtonManager.h"
#include "services/tables/LobbyRows.h"

namespace Orvane::Drive {
namespace {

/// After this long a volley that still circles is recalled, as a player would, and after the same again the turn fails.
constexpr float LongestTurn = 180;
constexpr int MostTurns = 300;

bool IsOnBoard() {
    return Scenes::ActiveName() == "GameScene";
}

bool IsPopupOpen() {
    return AndroidBackButtonManager::Instance().Count() > 0;
}

bool CanShoot() {
    if (!IsOnBoard() || IsPopupOpen() || LoadingController::Get().IsLoadingActive()) return false;
    GM& gm = GM::Inst();
    return gm.CanPlay && !gm.IsTutorial && !gm.IsFiring() && gm.CheckShootable();
}

/// Gives a lesson the tap that it waits for.
void FollowLesson(Driver& driver) {
    const Node* slot = Scenes::Find("lessonSlot");
    driver.StepSeconds(0.5f);
    Press(driver, Camera::WorldToScreen(slot ? slot->Child(0).WorldPosition() : Vec2{}));
}

bool IsLessonOpen() {
    return IsOnBoard() && Scenes::Find("tutorial")->Find("panel")->IsActiveInHierarchy();
}

bool Recall(Driver& driver) {
    const Node* button = Scenes::Find("btnRetrieve");
    if (!button || !button->IsActiveInHierarchy()) return false;
    Press(driver, Camera::WorldToScreen(button->WorldPosition()));
    return true;
}

/// Looks at it for a moment, and taps it away.
void CloseAdvertisement(Driver& driver) {
    driver.StepSeconds(1);
    Press(driver, Approach(driver, {.pattern = "FullScreenAd/btnAccept"}));
}

/// False when the game has ended instead.
bool AwaitTurn(Driver& driver) {
    const auto over = [] { return !IsOnBoard() || IsPopupOpen(); };
    const auto waits = [&] { return over() || IsLessonOpen() || CanShoot() || IsAdvertisementOpen(); };
    do {
        if (IsAdvertisementOpen()) CloseAdvertisement(driver);
        if (IsLessonOpen()) FollowLesson(driver);
        bool ended = driver.StepUntil(waits, LongestTurn);
        if (!ended) {
            // A volley that has only just ended has no recall button, but its new row still needs time to come down.
            Recall(driver);
            ended = driver.StepUntil(waits, LongestTurn);
        }
        if (!ended) {
            const GM& gm = GM::Inst();
            throw StepError(
                Format("the turn does not end (line {0}, can play {1}, firing {2}, shot {3}, moving {4}, "
                       "tutorial {5}, shootable {6}, {7} balls)",
                       gm.Line(), gm.CanPlay, gm.IsFiring(), gm.IsShootTrigger, gm.IsBlockMoving, gm.IsTutorial,
                       gm.IsShootable, gm.Balls().BallCount()));
        }
        driver.Step();
    } while (!over() && !CanShoot());
    return !over();
}

void Aim(Driver& driver, float degrees, const BeforeRelease& beforeRelease) {
    const Vec2 direction = Vec2{1, 0}.Rotated(degrees);
    const Vec2 origin = GM::Inst().Balls().Aim().Origin();
    if (Prefs::GetInt("LaunchType", 1) == static_cast<int>(Define::LaunchType::Touch))
        Press(driver, Camera::WorldToScreen(origin + direction * 12), 0.1f, beforeRelease);
    else
        Drag(driver, Camera::WorldToScreen({}), Camera::WorldToScreen(direction * -30), 0.2f, beforeRelease);
}

/// Tries for a while, since the title may still lie over the board. With a file, the aim is photographed, once.
void Fire(Driver& driver, float degrees, std::string photo = {}) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const BeforeRelease photograph = [&driver, &photo] {
            if (!photo.empty()) Photograph(driver, std::exchange(photo, {}));
        };
        Aim(driver, degrees, photograph);
        if (GM::Inst().IsFiring()) return;
    }
    throw StepError("the shot was not fired");
}

/// What a volley at that angle is worth: it follows one ball, and prizes extra balls and hits on low blocks.
float Worth(float degrees) {
    const GM& gm = GM::Inst();
    Vec2 at = gm.Balls().Aim().Origin();
    Vec2 direction = Vec2{1, 0}.Rotated(degrees);
    std::vector<Element*> items = gm.Grid().Elements();
    std::erase_if(items, [](const Element* element) { return element->Data.BlockType != Define::BlockType::Help; });
    float worth = 0, trust = 1;
    for (int bounce = 0; bounce < 30; ++bounce, trust *= 0.95f) {
        const auto hit = Physics::CircleCast(at, gm.BallHalfRadius, direction, 1000, {Layer::Wall, Layer::Block});
        if (!hit) break;
        worth += 12 * trust * static_cast<float>(std::erase_if(items, [&](const Element* item) {
                     const Vec2 way = item->GetNode().WorldPosition() - at;
                     const float along = std::clamp(Dot(way, direction), 0.f, hit->distance);
                     return Distance(way, direction * along) < 5;
                 }));
        const Node& struck = hit->collider->GetNode();
        if (struck.Tag() == "Ground") break;
        if (const auto* block = struck.FindInParents<Element>())
            worth += trust * (1 + static_cast<float>(block->Data.PosY * block->Data.PosY * block->Data.PosY) / 10);
        at = hit->centroid;
        direction = Reflect(direction, hit->normal);
    }
    return worth;
}

void Shoot(Driver& driver, Arguments& arguments) {
    const float degrees = arguments.Number();
    const std::string photo = arguments.IsEmpty() ? std::string() : arguments.Word();
    if (!driver.StepUntil(IsOnBoard, 30) || !AwaitTurn(driver)) throw StepError("there is no turn to play");
    Fire(driver, degrees, photo);
}

/// Fires straight up and has the volley's first ball land at that x, which stands the launcher there for the next turn.
void StandLauncher(Driver& driver, Arguments& arguments) {
    const float x = arguments.Number();
    if (!driver.StepUntil(IsOnBoard, 30) || !AwaitTurn(driver)) throw StepError("there is no turn to play");
    Fire(driver, 90);
    GM& gm = GM::Inst();
    if (!gm.Balls().SetFirstPos({x, gm.GroundY + gm.BallHalfRadius}))
        throw StepError("the volley does not move the launcher");
    AwaitTurn(driver);
}

/// Answers the number of turns played.
int PlayTurns(Driver& driver, int turns, bool careless) {
    if (!driver.StepUntil(IsOnBoard, 30) || !AwaitTurn(driver)) throw StepError("there is no turn to play");
    std::vector<float> angles;
    for (float degrees = 12; degrees <= 168; degrees += 1.3f) angles.push_back(degrees);
    for (int turn = 1; turn <= turns; ++turn) {
        Fire(driver,
             careless ? *std::ranges::min_element(angles, {}, Worth) : *std::ranges::max_element(angles, {}, Worth));
        if (!AwaitTurn(driver)) return turn;
    }
    return turns;
}

void Autoplay(Driver& driver, Arguments& arguments) {
    const int turns = static_cast<int>(arguments.NumberOr(MostTurns));
    PlayTurns(driver, turns, !arguments.IsEmpty() && arguments.Word() == "badly");
}

void PrintBoard(Driver&, Arguments&) {
    if (!IsOnBoard()) throw StepError("there is no board");
    const GM& gm = GM::Inst();
    std::cout << "line " << gm.Line() << ", " << gm.Balls().BallCount() << " balls\n";
    for (const Element* element : gm.Grid().lElement())
        std::cout << "  " << element->GetNode().Name() << " at " << element->Data.PosX << ',' << element->Data.PosY
                  << " hp " << element->Data.Hp << '\n';
}

bool IsSettled() {
    return (IsOnBoard() || Scenes::ActiveName() == "LobbyScene") && !LoadingController::Get().IsLoadingActive();
}

void AwaitBoard(Driver& driver, const Handle<GM>& before) {
    if (!driver.StepUntil([&] { return !before && IsOnBoard() && !LoadingController::Get().IsLoadingActive(); }, 30))
        throw StepError("the game does not start");
}

/// Loads a stage straight from the game's flow, for trials of the board alone: it skips the lobby and its events.
void LoadStage(Driver& driver) {
    // The title and the boot scene end with a move of their own, which would replace this game.
    if (!driver.StepUntil(IsSettled, 30)) throw StepError("the title does not end");
    const Task<> boot = Managers::Boot();
    if (!driver.StepUntil([&] { return boot.IsDone(); }, 30)) throw StepError("the shell does not boot");
    Managers::Data().IsInfinity = false;
    const Handle<GM> before = Scenes::FindComponent<GM>();
    GameService::PlayGame(EGameMode::Main).Detach();
    AwaitBoard(driver, before);
}

/// A full-screen advertisement that opens in the lobby is tapped away first, as a player would.
void TapNamed(Driver& driver, std::string name) {
    if (IsAdvertisementOpen()) CloseAdvertisement(driver);
    try {
        Press(driver, Approach(driver, {.pattern = name}));
    } catch (const StepError&) {
        if (!IsAdvertisementOpen()) throw;
        CloseAdvertisement(driver);
        Press(driver, Approach(driver, {.pattern = std::move(name)}));
    }
}

/// Shows a page of the lobby through its tab, unless it is in view.
void ShowPage(Driver& driver, const std::string& page) {
    if (!Sight().Find({.pattern = "UI" + page})) TapNamed(driver, "tab" + page);
}

/// The play popup teaches each boost that is new, one after another, on the boost that it points at.
void FollowBoostLessons(Driver& driver) {
    const Target lesson{.pattern = "Panel_Tutorial BoostItem/transContent/btnOkay"};
    const Target popup{.pattern = "Popup_CustomPlay/btnOkay"};
    const auto opened = [&] {
        const Sight sight;
        const Node* button = sight.Find(popup);
        return sight.Find(lesson) || (button && sight.Pressable(*button).point);
    };
    while (driver.StepUntil(opened, 5) && Sight().Find(lesson)) {
        driver.StepSeconds(1.5f);
        Press(driver, Approach(driver, lesson));
        driver.StepSeconds(1);
    }
}

/// What the platform lays over the game: each takes the back key, or a tap.
bool IsPlatformPanelOpen() {
    const Sight sight;
    for (const char* panel : {"ReviewPrompt", "StoreSheet", "AdConsent", "RewardedAd"})
        if (sight.Find({.pattern = panel})) return true;
    return false;
}

/// Closes whatever lies over the game as an impatient player does: an advertisement and a box with a tap, the rest
/// with the back key. Fails if that is not enough.
void Dismiss(Driver& driver, Arguments&) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (!driver.StepUntil([] { return IsPopupOpen() || IsAdvertisementOpen() || IsPlatformPanelOpen(); }, 3))
            return;
        driver.StepSeconds(1);
        const Target touch{.pattern = "btnTouchTap"};
        if (IsAdvertisementOpen() && !IsPlatformPanelOpen()) {
            CloseAdvertisement(driver);
        } else if (const Sight sight; sight.Find(touch) && sight.Pressable(*sight.Find(touch)).point) {
            // A box or a reward waits for a tap anywhere.
            Press(driver, Approach(driver, touch));
        } else {
            Input::FeedBack();
            driver.Step(2);
        }
    }
    throw StepError("what lies over the game does not close");
}

/// Starts a game as a player does, in the lobby: the home page's play button and its popup, the endless page's
/// button (its continue button while a run is saved), or the daily page's play button and its popup.
void StartGame(Driver& driver, Arguments& arguments) {
    const std::string mode = arguments.Word();
    if (mode != "stage" && mode != "endless" && mode != "daily") throw StepError("play takes stage, endless or daily");
    if (!driver.StepUntil(IsSettled, 30)) throw StepError("the title does not end");
    if (IsOnBoard()) throw StepError("a game is under way, and play starts in the lobby");
    if (mode == "stage") {
        // The script may have opened the popup already, to look at it.
        if (!Sight().Find({.pattern = "Popup_CustomPlay"})) {
            ShowPage(driver, "Home");
            TapNamed(driver, "UIHome/btnPlay");
        }
        FollowBoostLessons(driver);
        TapNamed(driver, "Popup_CustomPlay/btnOkay");
    } else if (mode == "endless") {
        ShowPage(driver, "Endless");
        const Target resume{.pattern = "UIEndless/btnContinue"}, begin{.pattern = "UIEndless/btnPlay"};
        driver.StepUntil([&] { return Sight().Find(resume) || Sight().Find(begin); }, 5);
        driver.StepSeconds(0.5f);
        TapNamed(driver, Sight().Find(resume) ? resume.pattern : begin.pattern);
    } else {
        ShowPage(driver, "DailyChallenge");
        TapNamed(driver, "UIDailyChallenge/btnPlayGame");
        TapNamed(driver, "Popup_DailyChallenge/btnPlay");
    }
    AwaitBoard(driver, {});
}

/// Plays one stage without items, and prints a line for tools/balance.
void Trial(Driver& driver, Arguments& arguments) {
    const int stage = arguments.Integer();
    GameService::UserData().stageLevel = stage;
    GameService::UserData().serialWinCount = 0;
    LoadStage(driver);
    const double start = Time::Unscaled();
    const int turns = PlayTurns(driver, MostTurns, false);
    std::cout << Format("trial {0} {1} {2} {3} {4:F0}\n", stage, UserDataUtils::GetStageTableData(stage).Difficulty,
                        GameService::UserInfo::StageLevel() > stage ? "won" : "lost", turns, Time::Unscaled() - start);
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.Add("shoot", Shoot);
    driver.Add("turn", [](Driver& driver, Arguments&) { AwaitTurn(driver); });
    driver.Add("launcher", StandLauncher);
    driver.Add("autoplay", Autoplay);
    driver.Add("trial", Trial);
    driver.Add("board", PrintBoard);
    driver.Add("play", StartGame);
    driver.Add("dismiss", Dismiss);
}

}  // namespace Orvane::Drive
