#include <map>

#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "Hand.h"
#include "Sight.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/board/GM.h"
#include "services/screens/AndroidBackButtonManager.h"

namespace Orvane::Drive {
namespace {

/// Longer than any load, payout or volley.
constexpr double LongestWithoutInput = 180;
/// How long an outside service keeps the game waiting before it answers or fails: mostly as a slow network would, and
/// now and then for longer than the monkey waits for input to lead on, which only a time-out gets past.
constexpr float LongestShortStall = 30;
constexpr float LongStall[] = {200, 300};

/// What the monkey switches between working, failing and stalled.
constexpr Platform::Facility Outside[] = {
    Platform::Facility::Store,     Platform::Facility::Payment,    Platform::Facility::AdLoad,
    Platform::Facility::AdDisplay, Platform::Facility::CloudFiles, Platform::Facility::Functions,
    Platform::Facility::SignIn,
};

/// Plays like someone who has no idea: taps, drags, the back key, pauses, restarts, network drops, clock jumps, and
/// outside services that fail or stall.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _chance(RandomSource(Random::Source()).Next()) {}

    void Play(double seconds) {
        for (double played = 0, stuck = 0; played < seconds;) {
            const double before = _driver.PlayedSeconds();
            const Buttons buttons = PressableButtons();
            const bool leadsOn = buttons.leadOn && !IsBoardBusy();
            Act(buttons.points);
            _driver.StepSeconds(_chance.Range(0, 4) == 0 ? 0 : _chance.Range(0.f, 1.5f));

            const double spent = _driver.PlayedSeconds() - before;
            played += spent;
            stuck = leadsOn ? 0 : stuck + spent;
            if (stuck > LongestWithoutInput) throw StepError("no input leads on in " + Scenes::ActiveName() + Outage());
            if (FrameLoop::IsQuitRequested()) _driver.Start();
            EndStalls();
        }
        _driver.Switches().online = true;
        for (const Platform::Facility facility : Outside)
            _driver.Switches().Set(facility, Platform::Condition::Working);
    }

private:
    /// Where buttons can be pressed, and whether any of them leads on.
    struct Buttons {
        std::vector<Vec2> points;
        bool leadOn = false;
    };

    static Buttons PressableButtons() {
        const Sight sight;
        Buttons buttons;
        for (const Button* button : sight.Visible<Button>())
            if (const Reach reach = sight.Pressable(button->GetNode()); reach.point) {
                buttons.points.push_back(*reach.point);
                buttons.leadOn = buttons.leadOn || !IsBanner(button->GetNode());
            }
        return buttons;
    }

    /// A banner takes presses over everything, even while the game blocks them, and leads nowhere in the game.
    static bool IsBanner(const Node& node) {
        const Node* panel = node.Parent();
        return node.Name() == "strip" && panel && panel->Name() == "BannerAd";
    }

    /// A board that has hung still shows its buttons.
    static bool IsBoardBusy() {
        const GM* gm = Scenes::FindComponent<GM>();
        return gm && !gm->IsTutorial && AndroidBackButtonManager::Instance().Count() == 0 && !IsAdvertisementOpen() &&
               (!gm->CanPlay || gm->IsFiring());
    }

    /// Mostly back to working, since a game that never reaches its services shows little.
    void Switch() {
        const Platform::Facility facility = Outside[_chance.Range(0, static_cast<int>(std::size(Outside)))];
        const int roll = _chance.Range(0, 4);
        const auto condition = roll < 2   ? Platform::Condition::Working
                               : roll < 3 ? Platform::Condition::Failing
                                          : Platform::Condition::Stalled;
        _driver.Switches().Set(facility, condition);
        Log::Info(fmt::format("The monkey sets {} {}", EnumName(facility), EnumName(condition)));
        // A display of an advertisement starts on the device, and cannot hang on the network.
        const bool lasting = facility != Platform::Facility::AdDisplay && _chance.Range(0, 4) == 0;
        if (condition == Platform::Condition::Stalled)
            _stallEnds[facility] = _driver.PlayedSeconds() + (lasting ? _chance.Range(LongStall[0], LongStall[1])
                                                                      : _chance.Range(1.f, LongestShortStall));
        else
            _stallEnds.erase(facility);
    }

    void EndStalls() {
        const double now = _driver.PlayedSeconds();
        std::erase_if(_stallEnds, [&](const auto& stall) {
            if (stall.second > now) return false;
            _driver.Switches().Set(
                stall.first, _chance.Range(0, 2) == 0 ? Platform::Condition::Failing : Platform::Condition::Working);
            return true;
        });
    }

    /// What was not working, for a message.
    std::string Outage() const {
        std::string outage;
        if (!_driver.Switches().online) outage += " offline";
        for (const Platform::Facility facility : Outside)
            if (const auto condition = _driver.Switches().Get(facility); condition != Platform::Condition::Working)
                outage += fmt::format(" {} {}", EnumName(facility), EnumName(condition));
        return outage.empty() ? outage : " (" + outage.substr(1) + ")";
    }

    Vec2 AnyPoint() { return Screen::Size() * Vec2{_chance.Value(), _chance.Value()}; }

    void Act(const std::vector<Vec2>& buttons) {
        // On the board it mostly shoots, or it would give every game up.
        const bool aims =
            Scenes::FindComponent<GM>() && AndroidBackButtonManager::Instance().Count() == 0 && !IsAdvertisementOpen();
        const int roll = _chance.Range(0, aims ? 1500 : 200);
        if (roll < 130 && !buttons.empty()) {
            const Vec2 button = buttons[_chance.Range(0, static_cast<int>(buttons.size()))];
            Press(_driver, button, roll < 8 ? 2 : 0);
        } else if (roll >= 130 && roll < 145) {
            Drag(_driver, AnyPoint(), AnyPoint(), 0.2f);
        } else if (roll >= 145 && roll < 157) {
            Input::FeedBack();
        } else if (roll >= 157 && roll < 160) {
            FrameLoop::SetPaused(true);
            _driver.StepSeconds(1);
            FrameLoop::SetPaused(false);
        } else if (roll >= 160 && roll < 165) {
            _driver.Switches().online = roll > 160;
        } else if (roll >= 165 && roll < 168) {
            _driver.WallClock().Advance(TimeSpan::FromHours(_chance.Range(-3.f, 30.f)));
        } else if (roll >= 168 && roll < 176) {
            Switch();
        } else if (roll == 176) {
            // As if the game were killed and opened again.
            Log::Info("The monkey restarts the game");
            _driver.Start();
        } else {
            Press(_driver, AnyPoint(), 0.1f);
        }
        _driver.Step();
    }

    Driver& _driver;
    RandomSource _chance;
    /// When each stall ends, in the driver's played seconds.
    std::map<Platform::Facility, double> _stallEnds;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.Add("monkey", [](Driver& driver, Arguments& arguments) { Monkey(driver).Play(arguments.Number()); });
}

}  // namespace Orvane::Drive
