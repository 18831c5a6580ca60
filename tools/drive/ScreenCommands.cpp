#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "Sight.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"

namespace Orvane::Drive {
namespace {

constexpr float DefaultPatience = 10;

void Await(Driver& driver, const Target& target, bool visible, float seconds) {
    if (!driver.StepUntil([&] { return (Sight().Find(target) != nullptr) == visible; }, seconds))
        throw StepError(target.ToString() + (visible ? " is not visible" : " is still visible"));
}

template <bool Visible>
void AwaitCommand(Driver& driver, Arguments& arguments) {
    const Target target = arguments.NextTarget();
    Await(driver, target, Visible, arguments.NumberOr(DefaultPatience));
}

void PrintLine(std::string_view kind, const Node& node, Vec2 point, std::string_view details) {
    const std::string name = node.Parent() ? node.Parent()->Name() + '/' + node.Name() : node.Name();
    fmt::print("{:<6} {} ({:.0f} {:.0f}){}\n", kind, name, point.x, Screen::Size().y - point.y, details);
}

void PrintScreen(Driver&, Arguments&) {
    fmt::print("scene  {}{}\n", Scenes::ActiveName(), Pointer::IsBlocked() ? " (input blocked)" : "");
    const Sight sight;
    int covered = 0;
    for (const Visual* visual : sight.Visible<Visual>()) {
        const auto* text = dynamic_cast<const Text*>(visual);
        const auto* control = dynamic_cast<const Control*>(visual);
        if (!text && !control) continue;
        const Node& node = visual->GetNode();
        if (const auto point = sight.Uncovered(node).point; !point) {
            ++covered;
        } else if (text) {
            PrintLine("text", node, *point, " \"" + Sight::Reading(*text) + '"');
        } else {
            const bool button = dynamic_cast<const IPressHandler*>(control);
            PrintLine(button ? "button" : "list", node, *point, control->IsInteractable() ? "" : " disabled");
        }
    }
    if (covered > 0) fmt::print("({} more are covered)\n", covered);
}

void Shoot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    // In a window the graphics card holds the pictures, and the frame is on the screen rather than here.
    if (!driver.HasWindow()) Screenshot::SavePng(file);
    for (const Text* text : Sight().Visible<Text>())
        if (text->Overflows()) fmt::print("overflows: {} \"{}\"\n", text->GetNode().Path(), Sight::Reading(*text));
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.Add("expect", [](Driver& driver, Arguments& arguments) { Await(driver, arguments.NextTarget(), true, 0); });
    driver.Add("until", AwaitCommand<true>);
    driver.Add("gone", AwaitCommand<false>);
    driver.Add("screen", PrintScreen);
    driver.Add("shot", Shoot);
}

}  // namespace Orvane::Drive
