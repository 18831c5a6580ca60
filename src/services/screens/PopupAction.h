#pragma once

#include "engine/core/Completion.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// On a popup's root: something to do when it opens, and to wait for before it goes.
class ISystemPopupAction {
public:
    /// Done when the close action has run.
    Completion<> closeTask;

    virtual Task<> OnStartAction() = 0;
    virtual Task<> CloseAction() = 0;
    /// Runs CloseAction, once for each opening.
    virtual Task<> CallCloseAction() = 0;

protected:
    ~ISystemPopupAction() = default;
};

/// The actions of a popup that opens and closes at once.
class PopupAction final : public Component, public ISystemPopupAction {
public:
    Task<> OnStartAction() override { co_return; }
    Task<> CloseAction() override { co_return; }
    Task<> CallCloseAction() override;

private:
    void OnEnable() override;

    bool _isClose = false;
};

}  // namespace Orvane
