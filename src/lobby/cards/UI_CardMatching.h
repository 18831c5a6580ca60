#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "services/items/ItemData.h"
#include "services/screens/AndroidBackButtonManager.h"

namespace Orvane {
class Button;
class PopupController;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

class UI_Card;
class UI_CardPosition;

/// The card game, which begins whenever its node is switched on. Each card draws one of three grades as it is turned,
/// and the first grade on three cards pays its bundle. Whoever opens it takes the price.
class UI_CardMatching : public Component {
public:
    static constexpr int GradeCount = 3;
    /// The preference that is 1 once a game has been opened.
    static constexpr std::string_view OpenedKey = "CardMatching";

    static bool IsLocked();
    static std::string LockMessage();
    /// The next card's grade, given how many of each have been turned and a `roll` from 0 to 1.
    static int ChooseGrade(const std::array<int, GradeCount>& turned, bool hasWonBefore, float roll);

    void Describe(Fields& fields) override;

private:
    /// Holds the back key for as long as it lives.
    struct BackKey final : IAndroidBackButton {
        explicit BackKey(UI_CardMatching& owner) : game(owner) { AddStackBackButton(); }
        void CallBackButton() override { game.ClickCloseCardGame(); }
        UI_CardMatching& game;
    };

    void OnCreate() override;
    void OnEnable() override;

    Task<> Deal();
    Task<> Turn(Handle<UI_Card> card);
    /// Pays the bundle of the grade that has won, and saves it, as soon as the winning card is turned: the card shows
    /// the prize from then on, while the popup that presents it comes only after the match.
    void PayPrize(int grade);
    Task<> Win(int grade);
    Task<> OpenClosePopup();
    void ClickCloseCardGame();
    void CloseCardGame();
    void SetAdSpace();
    void ShowLobbyBars(bool show) const;

    Handle<UI_CardPosition> _grid;
    Handle<Button> _btnInfo, _btnClose;
    Handle<Text> _txtCount;
    Handle<Node> _rtSafeArea;
    std::vector<Color> _color;

    std::array<std::vector<Handle<UI_Card>>, GradeCount> _match;
    std::array<std::vector<ItemData>, GradeCount> _listRewards;
    std::shared_ptr<PopupController> _exitPopupCon;
    std::optional<BackKey> _backKey;
    bool _isCanOpen = false;
    bool _isWon = false;
};

}  // namespace Orvane::UI
