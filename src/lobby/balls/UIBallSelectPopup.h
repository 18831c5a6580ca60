#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane {
class Image;
class ScrollView;
struct BallData;
}  // namespace Orvane

namespace Orvane::UI {

class BallSelectItem;
class BallTally;

/// Every ball: the owned ones first, then the others by the way to get them. The selected one bounces above the list,
/// with the one button that uses or obtains it.
class UIBallSelectPopupView : public PopupView {
public:
    void ChangeSelect(int id);
    /// Makes that ball the one that the game fires.
    void ChangeUse(int id);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void BindButtons();
    void BuildList();
    BallSelectItem& AddCell(const BallData& ball);
    /// Of the balls whose cells wait to be made, the first `count`.
    void AddCells(std::size_t count);
    Task<> AddWaitingCells();
    void Refresh();

    void ShowSelected();
    void SetInfo(const BallData& ball);
    void SetButton(const BallData& ball);
    void Bounce();

    /// Pays for the selected ball with `pay`, which is given its product; ignored while a payment is under way.
    Task<> Purchase(Task<bool> (*pay)(int productId));
    void FollowLink();
    void GetNewBall();
    Task<> ScrollToSelected();
    Task<> OpenCollection();

    Handle<Image> _ballImg;
    Handle<Text> _txtName, _txtGrade, _txtSize, _txtAbility, _txtState;
    Handle<Node> _objFx, _objBg, _objAb, _objRedDot, _objState, _objLock;
    Handle<Button> _btnInfo, _btnCollection, _btnUse, _btnCoin, _btnStore, _btnLink;
    Handle<BallTally> _tally;
    Handle<ScrollView> _sr;
    Template _srcCell, _srcGroup;
    std::vector<Color> _gradeColors;
    /// The preview's rest height, the height of its jump and the time to the top.
    float _ballY = 400, _bounce = 200, _duration = 0.3f;

    /// By route; the owned balls are under 0.
    std::map<int, Handle<Node>> _grids;
    std::map<int, Handle<BallSelectItem>> _cells;
    /// Balls whose cells are yet to be made, in the order they are made; and how many are made in a frame.
    std::vector<int> _waiting;
    std::size_t _cellsAFrame = 1;
    int _select = 0;
    bool _purchasing = false;
};

class UIBallSelectPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Ballselect";

private:
    /// Saves the choice.
    void Dispose() override;
};

}  // namespace Orvane::UI
