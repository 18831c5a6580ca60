#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "lobby/settings/ExternalLinks.h"

namespace Orvane::UI {

/// On a scroll view with a help button: the button writes to support, and the list starts at its top, with its first
/// entry in second place.
class ScrollViewTop : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override {
        _btn->onClick.Connect(this, [] { ExternalLinks::OpenSupportMail(); });
        RunTask(SetView());
    }

    Task<> SetView() {
        co_await NextFrame();
        ScrollView& scroll = GetNode().Get<ScrollView>();
        scroll.SetNormalizedPosition({0, 1});
        if (scroll.Content().ChildCount() > 0) scroll.Content().Child(0).SetSiblingIndex(1);
    }

    Handle<Button> _btn;
};

ORVANE_COMPONENT(ScrollViewTop, Component, _btn)

}  // namespace Orvane::UI
