#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The lobby's page of the stages: the coming level, the win streak's crowns and the play button.
class UIHomeView : public Component {
public:
    /// The preference that holds the win streak whose crown has been shown.
    static constexpr std::string_view CrownCacheKey = "ActivatedCrownAnim";

    /// Checks the hearts and leads through the play-entry popup into a stage.
    Task<> OnClickPlay();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowLevel();
    void ShowCrowns();
    Task<> GuideOnFirstVisit();

    Handle<Button> _btnPlay, _btnEndlessGuide;
    Handle<Text> _textLevel;
    Handle<Node> _objInfinity, _objPanelCrown, _objFinger;
    std::vector<Handle<Node>> _arrCrownObject;
};

}  // namespace Orvane::UI
