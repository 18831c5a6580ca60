#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane {
class Image;
class Toggle;
struct BallCollectionData;
}  // namespace Orvane

namespace Orvane::UI {

/// How many of all the balls the player owns.
class BallTally : public Component {
public:
    void Refresh();
    void Describe(Fields& fields) override;

private:
    Handle<Text> _textCollect, _textAll, _textShare;
};

/// One collection: its goal, its reward, and the button that claims it or, afterwards, switches it.
class BallCollectionItem : public Component {
public:
    void Init(const BallCollectionData& collection);
    void Describe(Fields& fields) override;

private:
    void SetList(const std::vector<int>& ballItems);
    void SetStat();
    void OnClickBtn();
    void OnClickToggleBtn(bool on);

    Handle<Button> _btnClaim;
    Handle<Toggle> _btnToggle;
    Handle<Image> _imageBuff;
    Handle<Text> _textReward, _txtNum, _textProgress;
    Handle<Node> _objCount, _objBalls, _objLock, _backgroundOn;
    Template _srcCondition;
    /// Of a ball's name: while it is missing, and once it is owned.
    std::vector<Color> _nameColors;
    int _id = 0;
    bool _achieved = false;
};

class UIBallCollectionPopupView : public PopupView {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<BallTally> _tally;
    Handle<Node> _content;
    Template _ballCollectionItem;
};

/// The goals of the ball collection, whose rewards last through every endless run.
class UIBallCollectionPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_BallCollection";

private:
    /// Saves what has been claimed.
    void Dispose() override;
};

}  // namespace Orvane::UI
