/*
 * Queues a card for each kind of block that the game's signal reports and shows the cards in turn.
 * TutorialBlock adds the card as a child of this node, and the order of the children is the queue:
 * Display looks only at the first, and a card makes way by destroying its own node when it is
 * closed.
 */
#include "gameplay/tutorial/TutorialBubble.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"
#include "gameplay/elements/Element.h"
#include "gameplay/tutorial/Portrait.h"
#include "platform/Preferences.h"

namespace Orvane {

using Define::SpecialBlock;

namespace {

// Null when no element of the kind is a Block, which callers have to test for.
const Block* FirstOf(SpecialBlock kind) {
    for (const Element* element : GM::Inst().Grid().lElement())
        if (element->Data.Is(kind))
            if (const auto* block = dynamic_cast<const Block*>(element)) return block;
    return nullptr;
}

/// The first block of the kind, as it will look: a double block that is still counting its points up shows all of
/// them in the colour beyond the scale, and a lock takes the colour of its key.
void Portray(SpecialBlock kind, Node& place) {
    const Block* block = FirstOf(kind);
    if (!block) return;
    const auto dress = [kind, block](Element& copy) {
        auto& picture = static_cast<Block&>(copy);
        const Color beyond = GM::Inst().HpColors();
        // A block at 7 points is drawn with 14. One that already has the colour is drawn as it
        // stands, or its points would be doubled twice.
        if (kind == SpecialBlock::Double && block->GetColor() != beyond) picture.ShowAs(block->HP() * 2, beyond);
        if (kind == SpecialBlock::LockKey)
            if (const Block* key = FirstOf(SpecialBlock::Key)) picture.ShowAs(block->HP(), key->GetColor());
    };
    MakePortrait(*block, place, dress).SetScale(kind == SpecialBlock::Big ? 0.6f : 1);
}

}  // namespace

ORVANE_COMPONENT(TutorialBubble_Panel, Component, _txtTitle, _txtDesc, _trBlock, _trBlock2, _btnClose)
ORVANE_COMPONENT(TutorialBubble, Component, _panel, _wide)

void TutorialBubble_Panel::Init(SpecialBlock kind) {
    _kind = kind;
    // The enumerator's name is the text key here and the preference key in TutorialBlock, so
    // renaming an enumerator changes both.
    const std::string name(EnumName(kind));
    _txtTitle->SetKey(name);
    _txtDesc->SetKey(name + "_desc");
    Fill();
    _btnClose->onClick.Connect(this, [this] { GetNode().Destroy(); });
}

void TutorialBubble_Panel::Show() {
    Fill();
    GetNode().SetActive(true);
}

void TutorialBubble_Panel::Fill() {
    if (!FirstOf(_kind)) return;
    _trBlock->DestroyChildren();
    Portray(_kind, *_trBlock);
    if (_kind != SpecialBlock::LockKey || !FirstOf(SpecialBlock::Key)) return;
    _trBlock2->DestroyChildren();
    Portray(SpecialBlock::Key, *_trBlock2);
}

void TutorialBubble::OnEnable() {
    GM::Inst().OnTutorialBlock.Connect(this, &TutorialBubble::TutorialBlock);
}

void TutorialBubble::SetWide(bool wide) {
    // Kept at the first call only, before anything moves; read again later, it could be the wide
    // position.
    if (!_usual) _usual = GetNode().AnchoredPosition();
    GetNode().SetAnchoredPosition(wide ? _wide : *_usual);
}

void TutorialBubble::TutorialBlock(SpecialBlock kind) {
    Prefs::SetInt(EnumName(kind), 1);
    _panel.Instantiate<TutorialBubble_Panel>(&GetNode()).Init(kind);
    // A running Display comes to the new child by itself; a second one would only do the same work
    // beside it.
    if (!IsRoutineRunning(_display)) _display = StartRoutine(Display());
}

/// The cards that wait are the node's children.
Task<> TutorialBubble::Display() {
    while (GetNode().ChildCount() > 0) {
        Node& card = GetNode().Child(0);
        if (!card.IsActive()) card.Get<TutorialBubble_Panel>().Show();
        co_await Delay(0.2f);
    }
}

}  // namespace Orvane
