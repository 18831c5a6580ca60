/*
 * Breaking it asks the board effects to unlock the lock block whose index it carries.
 */
#include "gameplay/elements/blocks/KeyBlock.h"

#include <algorithm>

#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"

namespace Orvane {

ORVANE_COMPONENT(KeyBlock, Block, _key)

void KeyBlock::SetLockNum(int num) {
    // Every negative number becomes -1, while 0 is a real index, hence the test for >= 0 in Break.
    Data.Value = LockNum = std::max(num, -1);
    _key->SetAlpha(num < 0 ? 0.2f : 1);
}

void KeyBlock::Break(bool sound, bool fx, bool item) {
    Block::Break(sound, fx, item);
    if (LockNum >= 0) GM::Inst().Effects().Unlock(LockNum);
}

}  // namespace Orvane
