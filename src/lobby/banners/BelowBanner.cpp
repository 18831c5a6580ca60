#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "gameplay/shell/Managers.h"
#include "services/items/Buffs.h"

namespace Orvane::UI {

/// Lowers the top of its stretched node by the room of the advertisement banner, unless the player is free of those.
class BelowBanner : public Component {
    void OnStart() override {
        if (!BuffUtils::CheckValid(EBuff::RemoveAds)) GetNode().SetMargins({.top = Managers::Data().ScreenTopSize});
    }
};

ORVANE_REGISTER(BelowBanner)

}  // namespace Orvane::UI
