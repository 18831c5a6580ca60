/*
 * Refreshes layouts and composed texts. Layout work is put off by a frame through a routine, while
 * the text component rewrites itself from a handler subscribed to the localisation manager.
 */
#include "widgets/aids/TextAids.h"

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane::UI {
namespace {

// The handle is taken by value, so the coroutine keeps its own copy across the wait.
Task<> RebuildNextFrame(Handle<Node> node) {
    co_await NextFrame();
    Layout::Rebuild(*node);
}

}  // namespace

ORVANE_REGISTER(LayoutBuilder)
ORVANE_REGISTER(RebuilderForceSelf)
ORVANE_COMPONENT(LocalizationTextAnim, Component, frontText, langKey, textType)

void LayoutBuilder::OnStart() {
    LocalizationManager::Subscribe(this, &LayoutBuilder::Refresh);
}

void LayoutBuilder::Refresh() {
    StartRoutine(RebuildNextFrame(GetNode()));
}

void RebuilderForceSelf::OnStart() {
    StartRoutine(RebuildNextFrame(GetNode()));
}

void LocalizationTextAnim::OnStart() {
    // Read before the handler can overwrite it. With "x" in front of "5", each rewrite then gives
    // "x5" and not "xx5".
    _firstText = GetNode().Get<Text>().GetText();
    LocalizationManager::Subscribe(this, [this] {
        // An empty last part leaves the text as it stands, without even the front text.
        if (const std::string last = LastPart(); !last.empty()) GetNode().Get<Text>().SetText(frontText + last);
    });
}

std::string LocalizationTextAnim::LastPart() const {
    switch (textType) {
        case LastText::Level: return ToString(GameService::UserInfo::StageLevel());
        // With nothing to put in front, the text need not be rewritten.
        case LastText::OnlyFont: return frontText.empty() ? "" : _firstText;
        case LastText::None: break;
    }
    return langKey.empty() ? "" : Localize(langKey);
}

}  // namespace Orvane::UI
