/*
 * Binds script words to actions on the game as a whole: its clock, its pause state, its services,
 * its scenes and its process. AddSessionCommands hands the Driver one handler per word; a handler
 * reads its operands from Arguments in the order written, then acts on the Driver or on the
 * engine's global state. Pausing, moving the clock, loading a scene and opening a template each
 * take a step as well, so the next command meets a game that has run since the change.
 */
#include <csignal>
#include <cstdio>

#include "Commands.h"
#include "Driver.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Orvane::Drive {
namespace {

void SetPaused(Driver& driver, bool paused) {
    FrameLoop::SetPaused(paused);
    driver.Step();
}

// The operand counts hours: 24 moves the wall clock on by a day, and the step then lets the game
// run at the new time.
void JumpClock(Driver& driver, Arguments& arguments) {
    driver.WallClock().Advance(TimeSpan::FromHours(arguments.Number()));
    driver.Step();
}

template <class Enum>
Enum NextName(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (const auto value = ParseEnum<Enum>(word)) return *value;
    throw StepError("unknown name " + word);
}

void SetFacility(Driver& driver, Arguments& arguments) {
    // The facility is read in a statement of its own because C++ fixes no order between the
    // operands of one call, and the condition must be taken second.
    const auto facility = NextName<Platform::Facility>(arguments);
    driver.Switches().Set(facility, NextName<Platform::Condition>(arguments));
}

void LoadScene(Driver& driver, Arguments& arguments) {
    Task<> load = Scenes::LoadAsync(arguments.Word());
    driver.Step();
    load.Result();
}

/// Shows a template over everything else, on a canvas of its own.
void Open(Driver& driver, Arguments& arguments) {
    const Template source = Template::Load(arguments.Rest());
    source.Instantiate(&Template::Parse(R"(<Canvas name="Opened" sortingLayer="Popup"/>)").Instantiate());
    driver.Step();
}

}  // namespace

void AddSessionCommands(Driver& driver) {
    driver.Add("ended", [](Driver& driver, Arguments&) {
        if (!driver.StepUntil(FrameLoop::IsQuitRequested, 1)) throw StepError("the game has not quit");
    });
    driver.Add("wait", [](Driver& driver, Arguments& arguments) { driver.StepSeconds(arguments.Number()); });
    driver.Add("include", [](Driver& driver, Arguments& arguments) { driver.PlayFile(arguments.Word()); });
    driver.Add("restart", [](Driver& driver, Arguments&) { driver.Start(); });
    // As the system kills a game: what has reached the disk stays, nothing else is finished.
    driver.Add("die", [](Driver&, Arguments&) {
        // SIGKILL cannot be caught and runs no exit handlers, so output still in the stdio buffers
        // would be lost without this flush.
        std::fflush(nullptr);
        std::raise(SIGKILL);
    });
    driver.Add("player", [](Driver& driver, Arguments& arguments) { driver.StartAs(arguments.Integer()); });
    driver.Add("pause", [](Driver& driver, Arguments&) { SetPaused(driver, true); });
    driver.Add("resume", [](Driver& driver, Arguments&) { SetPaused(driver, false); });
    driver.Add("offline", [](Driver& driver, Arguments&) { driver.Switches().online = false; });
    driver.Add("online", [](Driver& driver, Arguments&) { driver.Switches().online = true; });
    driver.Add("service", SetFacility);
    driver.Add("clock", JumpClock);
    driver.Add("scene", LoadScene);
    driver.Add("open", Open);
}

}  // namespace Orvane::Drive
