#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "widgets/items/UIItemIndicatorController.h"

namespace Orvane::UI {

/// The tickets' counter tells that it is full just as the hearts' does.
class UIItemIndicatorTicketView final : public UIItemIndicatorHeartView {};

/// Makes the indicator view on its node show the tickets.
class UIItemViewConnector : public Component {
    static constexpr int TicketItem = 200;

    void OnStart() override {
        _controller = ControllerFactory::Create<UIItemIndicatorController>();
        _controller->Initialize(GetNode().Get<UIItemIndicatorView>(), TicketItem);
    }

    std::shared_ptr<UIItemIndicatorController> _controller;
};

ORVANE_REGISTER(UIItemIndicatorTicketView)
ORVANE_REGISTER(UIItemViewConnector)

}  // namespace Orvane::UI
