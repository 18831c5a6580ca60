#pragma once

#include "services/loading/LoadingView.h"
#include "services/screens/Controller.h"

namespace Orvane {

/// The cover that takes every touch while a scene loads or an answer is awaited. Starting and stopping run to their end
/// whether or not anyone waits for them. Within one flow, prefer LoadingScope.
class LoadingController : public Controller {
public:
    /// The application's one, from the controller factory.
    static LoadingController& Get();

    /// Ends when the cover has faded in.
    Task<> StartLoading(LoadingAlpha type);
    /// Ends when it is gone. With `isForce` it does not wait for a fade under way, and then goes at once.
    Task<> StopLoading(bool isForce = false);
    bool IsLoadingActive() const;
    /// Ends when no fade runs.
    Task<> AwaitProcessing();
    /// Ends when the last call was a stop and its fade is over.
    Task<> AwaitStopLoadingProcessing();
    void SetBackgroundAlpha(LoadingAlpha type) { View().SetAlphaTypeScreen(type); }

    /// For a view that has just been created: whether it may serve, and taking it on.
    bool InvalidCheck(const LoadingView& view) const { return !_view || _view == &view; }
    void Initialize(LoadingView& view);

private:
    /// Makes the game's own cover unless a scene has brought one.
    LoadingView& View();
    Task<> Show(LoadingAlpha type);
    Task<> Hide(bool isForce);

    Handle<LoadingView> _view;
    bool _isLastedCallActiveLoading = false;
};

/// Shows the cover for as long as it lives.
class [[nodiscard]] LoadingScope {
public:
    explicit LoadingScope(LoadingAlpha type);
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

    /// Ends when the cover has faded in.
    Task<> Shown() const { return _shown.Wait(); }

private:
    Completion<> _shown;
};

}  // namespace Orvane
