#include <regex>

#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "Sight.h"
#include "engine/core/Strings.h"
#include "engine/render/Canvas.h"
#include "engine/render/RichText.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TextRows.h"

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

/// A table's text as a player reads it, with a `*` for each of its blanks; empty when no letter of it tells.
std::string ReadingPattern(const std::string& text) {
    RichText rich;
    rich.Parse(Strings::Replace(text, "#c", ","), 1, true);
    std::u32string characters;
    for (const RichText::Character& character : rich.characters)
        characters += character.code == U'\n' ? U' ' : character.code;
    static const std::regex blank(R"(\{[0-9]+(:[^}]*)?\})");
    std::string pattern = std::regex_replace(Strings::Trim(Strings::FromUtf32(characters)), blank, "*");
    const auto letters = std::ranges::count_if(Strings::ToUtf32(pattern), Strings::IsLetter);
    return letters > 0 ? pattern : std::string();
}

/// Fails on a text anywhere in play, in view or not, that still reads as the language of CODE writes it where the
/// present language writes otherwise: one that missed a change of language.
void FindStaleTexts(Driver&, Arguments& arguments) {
    const SystemLanguage old = LocalizationManager::GetLanguageCode(arguments.Word());
    const auto& texts = LocalizationManager::Instance();
    if (old == texts.GetCurrentLanguage()) throw StepError("that is the present language");
    std::vector<std::string> oldPatterns;
    std::vector<std::string> presentPatterns;
    // The language popup names each language in itself.
    std::vector<std::string> languageNames;
    for (const std::string& code : texts.GetLanguageList())
        languageNames.push_back(texts.GetLocalizationData(LocalizationManager::GetLanguageCode(code), "Language_Desc"));
    for (const LocalizationData& row : Tables().Localization.Values()) {
        const std::string was = ReadingPattern(texts.GetLocalizationData(old, row.StringId));
        const std::string now = ReadingPattern(texts.GetLocalizationData(texts.GetCurrentLanguage(), row.StringId));
        if (!now.empty()) presentPatterns.push_back(now);
        if (!was.empty() && was != now) oldPatterns.push_back(was);
    }
    std::vector<std::string> stale;
    for (const auto& root : Scenes::Roots()) {
        for (const Text* text : root->FindAllInChildren<Text>()) {
            if (!text->GetNode().IsActiveInHierarchy() || text->playersText) continue;
            const std::string reading = Sight::Reading(*text);
            if (std::ranges::count(languageNames, reading) > 0) continue;
            const auto fits = [&](const std::string& pattern) { return Fits(reading, pattern); };
            if (std::ranges::any_of(oldPatterns, fits) && std::ranges::none_of(presentPatterns, fits))
                stale.push_back(text->GetNode().Path() + " \"" + reading + '"');
        }
    }
    if (!stale.empty()) throw StepError("still in the old language: " + Strings::Join(stale, ", "));
}

}  // namespace

void Photograph(const Driver& driver, const std::string& file) {
    // In a window the graphics card holds the pictures, and the frame is on the screen rather than here.
    if (!driver.HasWindow()) Screenshot::SavePng(file);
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
    driver.Add("shot", [](Driver& driver, Arguments& arguments) { Photograph(driver, arguments.Word()); });
    driver.Add("stale", FindStaleTexts);
}

}  // namespace Orvane::Drive
