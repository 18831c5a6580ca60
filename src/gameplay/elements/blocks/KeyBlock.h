#pragma once

#include "gameplay/elements/Block.h"

namespace Orvane {

/// Opens its lock when it breaks.
class KeyBlock : public Block {
public:
    int LockNum = -1;  ///< The Index of its lock; -1 once that is gone.

    void SetLockNum(int num);
    /// Its lock is gone: it fades and opens nothing.
    void Unkey() { SetLockNum(-1); }

    void Describe(Fields& fields) override;

private:
    void Break(bool sound, bool fx, bool item) override;

    Handle<Graphic> _key;
};

}  // namespace Orvane
