#include "gameplay/tutorial/TutorialBubble.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Element.h"
#include "gameplay/tutorial/Portrait.h"
#include "platform/Preferences.h"

namespace Orvane {

using Define::SpecialBlock;

namespace {

void Portray(SpecialBlock kind, Node& place) {
    const auto& elements = GM::Inst().Grid().lElement();
    const auto block = std::ranges::find_if(elements, [=](const Element* element) { return element->Data.Is(kind); });
    if (block != elements.end()) MakePortrait(**block, place).SetScale(kind == SpecialBlock::Big ? 0.6f : 1);
}

}  // namespace

ORVANE_COMPONENT(TutorialBubble_Panel, Component, _txtTitle, _txtDesc, _trBlock, _trBlock2, _btnClose)
ORVANE_COMPONENT(TutorialBubble, Component, _panel, _wide)

void TutorialBubble_Panel::Init(SpecialBlock kind) {
    const std::string name(EnumName(kind));
    _txtTitle->SetKey(name);
    _txtDesc->SetKey(name + "_desc");
    Portray(kind, *_trBlock);
    if (kind == SpecialBlock::LockKey) Portray(SpecialBlock::Key, *_trBlock2);
    _btnClose->onClick.Connect(this, [this] { GetNode().Destroy(); });
}

void TutorialBubble::OnEnable() {
    GM::Inst().OnTutorialBlock.Connect(this, &TutorialBubble::TutorialBlock);
}

void TutorialBubble::SetWide(bool wide) {
    if (!_usual) _usual = GetNode().AnchoredPosition();
    GetNode().SetAnchoredPosition(wide ? _wide : *_usual);
}

void TutorialBubble::TutorialBlock(SpecialBlock kind) {
    Prefs::SetInt(EnumName(kind), 1);
    _panel.Instantiate<TutorialBubble_Panel>(&GetNode()).Init(kind);
    if (!IsRoutineRunning(_display)) _display = StartRoutine(Display());
}

/// The cards that wait are the node's children.
Task<> TutorialBubble::Display() {
    while (GetNode().ChildCount() > 0) {
        GetNode().Child(0).SetActive(true);
        co_await Delay(0.2f);
    }
}

}  // namespace Orvane
