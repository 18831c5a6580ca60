#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "services/screens/AndroidBackButtonManager.h"
#include "services/screens/ControllerFactory.h"
#include "services/screens/PopupView.h"

namespace Orvane {

class Canvas;

/// The base of every popup. Open one with CreatePopup and await its one answer: true when the player confirmed, false
/// for the cancel button, the background and the back key.
///
/// A subclass names its template in `static constexpr std::string_view PrefabPath`, or inherits its base's. Its
/// subscriptions and tasks end with its view; a flow that goes on after closing is wrapped in Outlasting.
/// See docs/screens.md.
class PopupController : public Controller, public IAndroidBackButton {
public:
    /// `enableBackGround` false leaves the backdrop undimmed. Throws AssetError when there is no template.
    template <class T>
    static std::shared_ptr<T> CreatePopup(bool enableBackGround = true) {
        PopupView& view = CreateView(T::PrefabPath, typeid(T), enableBackGround);
        std::shared_ptr<T> controller = ControllerFactory::Create<T>();
        static_cast<PopupController&>(*controller).Open(view);
        return controller;
    }

    /// The same for a type chosen while the game runs, which ControllerFactory::Register has made known. Throws
    /// std::invalid_argument when the type is not a registered popup controller.
    template <std::derived_from<PopupController> T>
    static void Register() {
        ControllerFactory::Register<T>();
        Paths()[typeid(T)] = T::PrefabPath;
    }
    static std::shared_ptr<PopupController> CreatePopup(std::type_index type, bool enableBackGround = true);

    /// While `cover` lies over every scene, as the splash and the title do at start-up, popups open above it: under
    /// it, a question would wait for an answer that no tap can give. Once it has gone, they are back in their place.
    static void OpenAbove(Canvas& cover);
    /// Whether such a screen still lies over the scene, so that what happens there cannot be seen yet.
    static bool IsCovered();

    /// False at once if the popup has already closed. A popup that goes with its scene gives no answer: its waiters
    /// are cancelled.
    Task<bool> AwaitResult();
    bool IsOpen() const { return _taskResult.has_value(); }

    virtual void OnClickOkay() { SetTaskResult(true); }
    virtual void OnClickCancel() { SetTaskResult(false); }
    void CallBackButton() final { OnClickCancel(); }

protected:
    /// A subclass binds its own view here, and calls this first.
    virtual void Initialize(PopupView& view);
    /// Runs when the view has been destroyed. An override calls this too.
    virtual void Dispose();
    /// Closes the popup. The first answer wins.
    void SetTaskResult(bool result);

    /// The view as the class that the template gives it. Throws MissingObjectError once it is gone.
    template <class View = PopupView>
    View& GetView() const {
        return dynamic_cast<View&>(*_popupView);
    }

    Handle<PopupView> _popupView;

private:
    static PopupView& CreateView(std::string_view path, std::type_index type, bool enableBackGround);
    static std::map<std::type_index, std::string_view>& Paths();
    void Open(PopupView& view);
    static Task<> Close(Handle<PopupView> view, Completion<bool> answer, bool result);

    std::optional<Completion<bool>> _taskResult;
    ScopedConnection _viewDestroyed;
};

}  // namespace Orvane
