/*
 * One flag decides the body, the outline picture, the label's look and whether hits count;
 * SetHidden changes them together and keeps the saved value in step.
 */
#include "gameplay/elements/blocks/TransparentBlock.h"

#include "engine/render/Text.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(TransparentBlock, Block, _srHide)

void TransparentBlock::SetPos(Cell cell) {
    Block::SetPos(cell);
    SetHidden(true);
}

void TransparentBlock::SetHidden(bool hidden) {
    _hidden = hidden;
    Data.Value = hidden ? 1 : 0;
    _body->SetActive(!hidden);
    _srHide->SetNodeActive(hidden);
    // The label's colour and outline depend on the flag, so it is redrawn after the change.
    ShowHp();
}

void TransparentBlock::ShowHp() {
    Block::ShowHp();
    _hpText->color = _hidden ? _srHide->color : Color{};
    if (_hidden) _hpText->outline.reset();
}

void TransparentBlock::Damage(int value, Vec2 contactNormal, Ball* ball) {
    if (!_hidden) Block::Damage(value, contactNormal, ball);
}

}  // namespace Orvane
