#pragma once

#include "engine/scene/Component.h"

namespace Orvane {
class Button;
}

namespace Orvane::UI {

/// The lobby's button for the ranking popup.
class RankingBanner : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Open() const;

    Handle<Button> _btn;
    /// Opens on the endless scores rather than on the stars.
    bool _home = false;
};

}  // namespace Orvane::UI
