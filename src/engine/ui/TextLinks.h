#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace Orvane {

/// Makes the links of the Text on its node answer to a tap.
class TextLinks : public Control, public IPressHandler {
public:
    /// Raised with the link's id.
    Signal<const std::string&> onLinkClicked;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Orvane
