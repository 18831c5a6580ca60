/*
 * Turns the command line into DriverOptions, plays one script on a Driver and logs how the played
 * time compares with the time it took. RunProgram calls Run, which takes the options first, then
 * the script operand, and lets ExpectEnd look at the rest before the game starts. Bad or missing
 * options leave as a UsageError.
 */
#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "app/CommandLine.h"
#include "engine/core/Strings.h"

namespace Orvane::Drive {
namespace {

constexpr std::string_view Usage = R"(Usage: orvane-drive --data-dir DIR [options] SCRIPT
Plays a script on the game, without a window. With - as SCRIPT, commands come from standard input.

  --data-dir DIR    where the game keeps its data; running twice on one folder is a restart
  --seed N          the seed of the game's chance (default 1)
  --now ISO         the time at which the clock starts (default 2026-03-02T12:00:00Z)
  --size WxH        the window, in pixels (default 1080x1920); narrower than 9:20 or wider than 3:4, the
                    game keeps to the middle of it, and coordinates and pictures are of that part
  --language CODE   the device's language, such as ko or pt-BR (default en-US)
  --bare            start with an empty stage instead of the title
  --sync            let every write reach the disk before it counts, as the game does
  --window          draw every frame in a window, as the game does; shot then only lists overflowing texts
  --frames FILE     write each frame's processor time to FILE, with what happened in it
  --verbose         show the game's whole log
  --help            show this text

docs/testing.md lists the commands.
)";

// Reads "1080x1920" as the two numbers of "1080 1920". A lone "1080" gets the height 0 and fails
// the minimum of 1, while "1x2x3" fails because a number is left over.
Vec2 ParseSize(const std::string& text) {
    const std::string spaced = Strings::Replace(text, "x", " ");
    Arguments numbers(spaced);
    // Braces evaluate their elements from left to right, so the width is taken before the height;
    // parentheses would not promise that.
    const Vec2 size{numbers.Number(), numbers.NumberOr(0)};
    if (std::min(size.x, size.y) < 1 || !numbers.IsEmpty()) throw UsageError("--size takes WIDTHxHEIGHT");
    return size;
}

// Splits at the first dash or underscore and evens out the case: "PT_br" gives "pt" and "BR".
// Without a separator, as in "ko", the whole tag is the language and the region stays empty.
Platform::Locale ParseLocale(const std::string& tag) {
    const std::size_t dash = tag.find_first_of("-_");
    return {Strings::ToLower(tag.substr(0, dash)), dash == tag.npos ? "" : Strings::ToUpper(tag.substr(dash + 1))};
}

DriverOptions ReadOptions(CommandLine& line) {
    DriverOptions options;
    const auto folder = line.Value("--data-dir");
    if (!folder) throw UsageError("--data-dir is missing");
    options.application.platform.dataFolder = *folder;
    options.application.seed = Arguments(line.Value("--seed").value_or("1")).Integer();
    if (const auto tag = line.Value("--language")) options.application.platform.locale = ParseLocale(*tag);
    options.application.showTitle = !line.Flag("--bare");
    options.application.platform.syncWrites = line.Flag("--sync");
    if (const auto size = line.Value("--size")) options.screenSize = ParseSize(*size);
    options.window = line.Flag("--window");
    if (const auto file = line.Value("--frames")) options.frameLog = *file;
    if (const auto text = line.Value("--now")) {
        const DateTime now = DateTime::Parse(*text);
        // A local time is converted to UTC, while any other keeps its figures and is only marked
        // as UTC. An unspecified noon thus starts the clock at noon UTC, whatever the machine's
        // time zone.
        options.now = now.Kind() == DateTimeKind::Local ? now.ToUniversalTime() : now.WithKind(DateTimeKind::Utc);
    }
    return options;
}

void Run(CommandLine& line) {
    // Answered before ReadOptions, which would otherwise demand --data-dir.
    if (line.Flag("--help")) return fmt::print("{}", Usage);
    // Set before the Driver exists, so that what is logged during its construction is shown too.
    if (line.Flag("--verbose")) Log::SetConsoleLevel(LogLevel::Info);
    Driver driver(ReadOptions(line));
    const std::string script = line.Operand("SCRIPT");
    line.ExpectEnd();

    AddAllCommands(driver);

    // The steady clock ignores changes to the system time. The measure takes in Start and Stop as
    // well as the script: 600 s played in 2 s is logged as 300 times real time.
    const auto start = std::chrono::steady_clock::now();
    driver.Start();
    script == "-" ? driver.Play(std::cin, "stdin") : driver.PlayFile(script);
    driver.Stop();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Log::Info(fmt::format("Played {:.0f} s in {:.2f} s, {:.0f} times as fast as real time", driver.PlayedSeconds(),
                          took.count(), driver.PlayedSeconds() / took.count()));
}

}  // namespace
}  // namespace Orvane::Drive

int main(int count, char** words) {
    return Orvane::RunProgram("orvane-drive", count, words, Orvane::Drive::Run);
}
