#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// The glow and the alarm while blocks stand on the last row. Reached as `GM::Inst().Warning()`.
class DangerWarning : public Component {
public:
    /// Counts the blocks on the warning rows, and warns if there are any.
    void CheckpenultimateBlockCount();
    /// One of them has been destroyed.
    void SetpenultimateBlockCount();

    void Describe(Fields& fields) override;

private:
    void StopWarning();

    Handle<Node> _warning;
    TaskId _alarm{};  ///< The latest; an earlier one sounds to its end.
    int _penultimateBlockCount = 0;
};

}  // namespace Orvane
