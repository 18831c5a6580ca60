#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/Pointer.h"

namespace Orvane {

/// Something the player operates. Its whole rectangle takes presses, whether or not anything is drawn there.
class Control : public Visual {
public:
    Control() { Pointer::Start(); }

    /// Its own switch is on, and so is that of every CanvasGroup above it.
    virtual bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool CatchesPointer() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    bool IsSwitchedOn() const { return _interactable; }

private:
    bool _interactable = true;
};

}  // namespace Orvane
