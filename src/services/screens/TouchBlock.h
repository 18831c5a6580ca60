#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace Orvane {

/// Keeps every touch from the interface for as long as it lives, but never beyond the scene in which it began.
class [[nodiscard]] TouchBlock {
public:
    TouchBlock();

    /// Lets touches through again before the scope ends.
    void Release() { _block.reset(); }
    static bool IsBlocked() { return Pointer::IsBlocked(); }

private:
    std::optional<InputBlock> _block{std::in_place};
    ScopedConnection _sceneLoaded;
};

}  // namespace Orvane
