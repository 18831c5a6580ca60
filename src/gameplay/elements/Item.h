#pragma once

#include "gameplay/elements/Element.h"

namespace Orvane {

class Ball;

/// A help item: an element without points that acts when a ball passes through its child tagged "Item". Once used, it
/// is removed at the end of the turn.
class Item : public Element {
public:
    /// Without a ball it is the invincible ball that touched it.
    virtual void Use(Ball* /*ball*/) { IsUse = true; }
};

}  // namespace Orvane
