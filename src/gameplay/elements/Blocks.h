#pragma once

// The kinds of block that the board addresses by name. The others are known only to their templates.

#include "gameplay/elements/blocks/BubbleBlock.h"
#include "gameplay/elements/blocks/DrainBlock.h"
#include "gameplay/elements/blocks/KeyBlock.h"
#include "gameplay/elements/blocks/LockBlock.h"
#include "gameplay/elements/blocks/MoveBlock.h"
#include "gameplay/elements/blocks/PrisonBlock.h"
#include "gameplay/elements/blocks/ShareBlock.h"
#include "gameplay/elements/blocks/TransparentBlock.h"
