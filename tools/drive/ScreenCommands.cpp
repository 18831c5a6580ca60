#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "Sight.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"

namespace Orvane::Drive {
namespace {

constexpr float DefaultPatience = 10;
/// Below this many canvas units a text is too small to read at a glance.
constexpr float SmallestText = 30;

/// The size at which a text on a canvas is drawn, in the canvas's units; none for one on the board.
std::optional<float> CanvasFontSize(const Text& text) {
    const Node* canvas = nullptr;
    for (const Node* each = text.GetNode().Parent(); each; each = each->Parent())
        if (each->TryGet<Canvas>()) canvas = each;
    if (!canvas) return std::nullopt;
    const float scale = text.GetNode().WorldTransform().yAxis.Length() / canvas->WorldTransform().yAxis.Length();
    return text.FittedFontSize() * scale;
}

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

}  // namespace

void Photograph(const std::string& file) {
    Screenshot::SavePng(file);
    const Sight sight;
    for (const Text* text : sight.Visible<Text>()) {
        if (text->Overflows()) fmt::print("overflows: {} \"{}\"\n", text->GetNode().Path(), Sight::Reading(*text));
        // Only a text that was made to be read at a glance and has been shrunk counts.
        const auto size = CanvasFontSize(*text);
        const bool shrunk = text->FittedFontSize() < text->fontSize - 0.5f;
        if (size && shrunk && *size < SmallestText - 0.5f && text->fontSize >= SmallestText)
            fmt::print("shrinks: {}: {} \"{}\" to {:.0f}\n", file, text->GetNode().Path(), Sight::Reading(*text),
                       *size);
    }
    const auto describe = [](const Node& node) {
        const auto* text = node.TryGet<Text>();
        return text ? fmt::format("{} \"{}\"", node.Path(), Sight::Reading(*text)) : node.Path();
    };
    for (const auto& [first, second] : sight.Overlaps())
        fmt::print("overlaps: {}: {} and {}\n", file, describe(*first), describe(*second));
}

void AddScreenCommands(Driver& driver) {
    driver.Add("expect", [](Driver& driver, Arguments& arguments) { Await(driver, arguments.NextTarget(), true, 0); });
    driver.Add("until", AwaitCommand<true>);
    driver.Add("gone", AwaitCommand<false>);
    driver.Add("screen", PrintScreen);
    driver.Add("shot", [](Driver&, Arguments& arguments) { Photograph(arguments.Word()); });
}

}  // namespace Orvane::Drive
