#include "engine/scene/Fields.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Item.h"

namespace Orvane {

/// Strikes its whole column or row for every ball that passes.
template <Define::PosAxis Axis>
class LaserItem : public Item {
public:
    void Use(Ball*) override {
        IsUse = true;
        GM::Inst().Effects().LaserHelpItem(Axis, Data.Anchor().Along(Axis), Position());
    }
};

using VerticalLaserItem = LaserItem<Define::PosAxis::X>;
using HorizontalLaserItem = LaserItem<Define::PosAxis::Y>;

ORVANE_REGISTER(VerticalLaserItem)
ORVANE_REGISTER(HorizontalLaserItem)

}  // namespace Orvane
