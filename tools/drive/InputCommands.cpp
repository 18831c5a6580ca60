/*
 * Turns script lines into touches, text and back presses. Commands with a target first let
 * Approach step the game until the target can be pressed, then pass the point to Press; a drag
 * goes straight between two given points.
 */
#include "Commands.h"
#include "Driver.h"
#include "Hand.h"
#include "engine/scene/Input.h"

namespace Orvane::Drive {
namespace {

constexpr float DragSeconds = 0.3f;

/// Scripts count pixels as a screenshot does, from the top left corner.
Vec2 ReadPoint(Arguments& arguments) {
    // Braces evaluate from left to right, so x is read before y. On a screen 1920 high, a scripted
    // y of 100 becomes 1820.
    return {arguments.Number(), Screen::Size().y - arguments.Number()};
}

void Hold(Driver& driver, Arguments& arguments) {
    const Target target = arguments.NextTarget();
    // Read before Approach, so a bad number fails before any frame is stepped.
    const float seconds = arguments.Number();
    Press(driver, Approach(driver, target), seconds);
}

void DragCommand(Driver& driver, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    Drag(driver, from, to, arguments.NumberOr(DragSeconds));
}

void Key(Driver& driver, TextEvent event) {
    if (!Input::WantsText()) throw StepError("no text field has the focus");
    Input::FeedText(std::move(event));
    driver.Step();
}

void Erase(Driver& driver, Arguments& arguments) {
    // Each backspace gets its own frame and focus check, so losing the focus midway fails the
    // command. Zero or less erases nothing.
    for (int left = arguments.Integer(); left > 0; --left) Key(driver, {.kind = TextEvent::Kind::Backspace});
}

void Back(Driver& driver, Arguments&) {
    Input::FeedBack();
    driver.Step(2);
}

}  // namespace

void AddInputCommands(Driver& driver) {
    driver.Add("tap",
               [](Driver& driver, Arguments& arguments) { Press(driver, Approach(driver, arguments.NextTarget())); });
    driver.Add("hold", Hold);
    driver.Add("drag", DragCommand);
    // The rest of the line goes in as one text event, not letter by letter.
    driver.Add("type", [](Driver& driver, Arguments& arguments) { Key(driver, {.text = arguments.Rest()}); });
    driver.Add("erase", Erase);
    driver.Add("back", Back);
}

}  // namespace Orvane::Drive
