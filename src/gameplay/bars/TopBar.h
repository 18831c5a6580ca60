#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Orvane {

class Animator;
class Text;

/// The bar over the board: the blocks left and the stars of a stage, or the line, best score and coins of an endless
/// run. It also shows the combo.
class TopBar : public Component {
public:
    /// Lowers the bar by `top` canvas units from where the template put it.
    void SetTop(float top);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void SetLineText();
    void SetBlockText();
    Task<> SetStar();
    void SetComboText();

    Handle<Text> _txtStage, _txtLine, _txtBlock, _txtScore, _txtCombo, _txtCoin;
    OptionalHandle<Text> _txtStageCaption;
    std::vector<Handle<Node>> _star;
    Handle<Node> _objStar, _objCoin;
    Handle<Animator> _comboAnim;
    Vec2 _firstPos;
    std::int64_t _shownCoins = -1;
};

}  // namespace Orvane
