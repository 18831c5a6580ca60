#pragma once

#include "engine/scene/Node.h"

namespace Orvane {
class Button;
class Image;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The lobby's page of the endless mode: the best score, the selected ball, and the way into a new or the saved run.
class UI_LegacyZARVO : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowBall();
    Task<> SelectBall();
    void StartRun(int playType);

    Handle<Button> _btnPlay, _btnContinue, _btnInfo, _btnSelect;
    Handle<Text> _txtHighScore, _txtLine;
    Handle<Image> _imageBall;
    Handle<Node> _objPattern, _attendancePlace, _trBall;
};

}  // namespace Orvane::UI
