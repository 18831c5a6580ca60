#pragma once

#include <vector>

#include "services/screens/PopupController.h"

namespace Orvane {
class SoundPlayer;
}

namespace Orvane::UI {

class UIContentGuidePopupView : public PopupView {
public:
    /// The steps, in the order in which they appear.
    std::vector<Handle<CanvasGroup>> listContentCanvasGroup;
    Handle<CanvasGroup> canvasTapToContinue;
    OptionalHandle<SoundPlayer> soundNextStep;
    float fadeOutDurationTime = 0.6f;
    float delay = 0.8f;

    void Describe(Fields& fields) override;
};

/// Explains a feature in steps that fade in one by one. A tap shows them all, and the next one closes. Marking a guide
/// as seen is up to whoever opens it.
class UIContentGuidePopupController : public PopupController {
public:
    void OnClickCancel() override;

private:
    void Initialize(PopupView& view) override;
    void SetAlpha(float alpha);
    void AutoPlay();
};

struct ContentGuideBuddyPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideBuddy";
};

struct ContentGuideDailyChallengePopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideDailyChallenge";
};

struct ContentGuideLevelEndlessPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideLevelMode";
};

struct ContentGuideWeeklyChallengePopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideWeeklyChallenge";
};

struct ContentGuideWinStreakPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideWinStreak";
};

struct ContentGuideZVpassPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideZVpass";
};

struct ContentGuideBallSelectPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideBallSelect";
};

struct ContentGuideCardMatchingPopupController : UIContentGuidePopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ContentGuideCardMatching";
};

}  // namespace Orvane::UI
