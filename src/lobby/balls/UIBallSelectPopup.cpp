/*
 * Shows the balls in groups, previews the selected one and lets the player use, buy or fetch it.
 * Two ids drive the view: _select is the ball in the preview, and the saved BallId is the one in
 * use. Cells are made in batches, with _waiting holding the ids still to come and _cells those
 * already made, so a ball can be selected or used only once its cell exists. A purchase or a
 * followed link ends in GetNewBall, which moves the ball to the owned group.
 */
#include "lobby/balls/UIBallSelectPopup.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/shell/Managers.h"
#include "lobby/balls/BallCollecting.h"
#include "lobby/balls/BallSelectItem.h"
#include "lobby/balls/UIBallCollectionPopup.h"
#include "lobby/settings/ExternalLinks.h"
#include "monetisation/shop/IAPController.h"
#include "monetisation/shop/ShopController.h"
#include "platform/Preferences.h"
#include "popups/guides/ContentGuides.h"
#include "popups/rewards/RewardPopups.h"
#include "popups/shop/PurchaseAlerts.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {
namespace {

/// The `RewardRoute` column of the Ball table.
namespace Route {
// The numbers also end the heading keys, as in "BallList_Route_3", so table, texts and code must
// agree on them. Owned takes the place of a ball's own route once the player has it.
constexpr int Owned = 0, Tutorial = 1, Pass = 2, Coins = 3, Store = 4, Link = 5, Offer = 6;
}

constexpr std::string_view GuideSeenKey = "BallSelectInfo";
constexpr std::array<std::string_view, 3> GradeKeys{"Ball_Grade_Normal", "Ball_Grade_Unique", "Ball_Grade_Legendary"};
constexpr float UnitsPerMillimetre = 100;
constexpr float PreviewShrink = 3;
/// The cells are made over this many frames, the 0.2 s in which the popup grows in at 60 frames a second: all at once
/// would take its first frame past a frame's time.
constexpr std::size_t ListFrames = 12;

const BallData& BallRow(int id) {
    return TableLoader<CustomGameDataCenter>::Table()->Ball.At(id);
}

const ShopProductListData* ProductRow(int productId) {
    return TableLoader<GameDataCenter>::Table()->ShopProductList.GetData(productId);
}

/// What stands in place of a button; empty where there is something to press.
std::string_view StateKey(const BallData& ball) {
    // Asked before ownership: an owned ball gives an empty key, which would bring up the use
    // button for the ball already in use.
    if (ball.Id == Managers::Data().BallId) return "Common_Using";
    if (BallCollecting::Owns(ball.Id)) return {};
    switch (ball.RewardRoute) {
        case Route::Tutorial: return "Common_AsTutorialReward";
        case Route::Pass: return "Common_AsPassReward";
        case Route::Offer: return "BallList_Route_6";
        default: return {};
    }
}

Task<bool> PayWithCoins(int productId) {
    // The purchase is tried once the shop is done, whatever happened there, and its result alone
    // decides.
    if (!ShopUtils::IsCanBuy(productId)) co_await Service<IPurchaseScreens>::Get().OpenShop();
    co_return (co_await TryBuy(productId)).Success();
}

Task<bool> PayInStore(int productId) {
    if (!ProductRow(productId)) {
        co_await PurchaseAlerts::NoTable(productId);
        co_return false;
    }
    if ((co_await TryBuy(productId)).Success()) co_return true;
    co_await PurchaseAlerts::Failed();
    co_return false;
}

void OpenGuide() {
    PopupController::CreatePopup<ContentGuideBallSelectPopupController>();
}

}  // namespace

ORVANE_COMPONENT(UIBallSelectPopupView, PopupView, _ballImg, _txtName, _txtGrade, _txtSize, _txtAbility, _txtState,
                 _objFx, _objBg, _objAb, _objRedDot, _objState, _objLock, _btnInfo, _btnCollection, _btnUse, _btnCoin,
                 _btnStore, _btnLink, _tally, _sr, _srcCell, _srcGroup, _gradeColors, _ballY, _bounce, _duration)

void UIBallSelectPopupView::OnStart() {
    BindButtons();
    DataManager& data = Managers::Data();
    // Has to come before the list is built, since a ball without a row gets no cell and ChangeUse
    // would not find it.
    if (!TableLoader<CustomGameDataCenter>::Table()->Ball.GetData(data.BallId)) {
        DataManager::FirebaseCrashlytics(Format("Error: Managers.Data.BallId({0})", data.BallId));
        data.BallId = 1;
    }
    BuildList();
    ChangeUse(data.BallId);
    ChangeSelect(data.BallId);
    Refresh();
    StartRoutine(AddWaitingCells());

    if (Prefs::GetInt(GuideSeenKey) == 0) {
        OpenGuide();
        Prefs::SetInt(GuideSeenKey, 1);
    }
}

void UIBallSelectPopupView::BindButtons() {
    _btnInfo->onClick.Connect(this, [] { OpenGuide(); });
    _btnCollection->onClick.Connect(this, [this] { RunTask(OpenCollection()); });
    _btnCoin->onClick.Connect(this, [this] { RunTask(Purchase(&PayWithCoins)); });
    _btnStore->onClick.Connect(this, [this] { RunTask(Purchase(&PayInStore)); });
    _btnLink->onClick.Connect(this, &UIBallSelectPopupView::FollowLink);
    _btnUse->onClick.Connect(this, [this] {
        ChangeUse(_select);
        // StateKey compares with the ball in use, so this must follow ChangeUse for the button to
        // give way to the label.
        SetButton(BallRow(_select));
    });
}

void UIBallSelectPopupView::BuildList() {
    std::vector<int> routes = CommonStaticValue::ArrayValue("COLLECTION_CATEGORY_ORDER");
    // The configured order must name every route that an unowned ball can have, as AddCell looks
    // its grid up with at().
    routes.insert(routes.begin(), Route::Owned);
    for (const int route : routes) {
        const Node& group = _srcGroup.Instantiate(&_sr->Content());
        group.FindInChildren<Text>()->SetText(Localize(Format("BallList_Route_{0}", route)));
        _grids[route] = group.Find("grid");
    }
    // The one in use first, then the other owned ones, at the top of the list.
    const auto rank = [](int id) {
        if (id == Managers::Data().BallId) return 0;
        return BallCollecting::Owns(id) ? 1 : 2;
    };
    // One pass for each rank keeps the table's order within it. The ball in use comes first and so
    // gets its cell in the first batch, which OnStart needs at once.
    for (int first = 0; first <= 2; ++first)
        for (const BallData& ball : TableLoader<CustomGameDataCenter>::Table()->Ball.Values())
            if (rank(ball.Id) == first) _waiting.push_back(ball.Id);
    // Rounded up, so that the batches suffice and a list with any balls gives at least one a
    // frame: 100 balls make 111 / 12 = 9.
    _cellsAFrame = (_waiting.size() + ListFrames - 1) / ListFrames;
    AddCells(_cellsAFrame);
}

void UIBallSelectPopupView::AddCells(std::size_t count) {
    const std::size_t taken = std::min(count, _waiting.size());
    for (std::size_t index = 0; index < taken; ++index) AddCell(BallRow(_waiting[index]));
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(taken));
}

Task<> UIBallSelectPopupView::AddWaitingCells() {
    while (!_waiting.empty()) {
        co_await NextFrame();
        AddCells(_cellsAFrame);
        // Groups are hidden while empty and have to come up as their first cells arrive.
        Refresh();
    }
}

BallSelectItem& UIBallSelectPopupView::AddCell(const BallData& ball) {
    const bool owned = BallCollecting::Owns(ball.Id);
    Node& grid = *_grids.at(owned ? Route::Owned : ball.RewardRoute);
    // The number of cells with a lower id is the new cell's index: among 2, 5 and 9, ball 7 goes
    // to index 2. It is counted before the cell is made, whose id of 0 would count as well.
    const auto place = std::ranges::count_if(
        grid.Children(), [&](const Node* cell) { return cell->Get<BallSelectItem>().Id() < ball.Id; });

    BallSelectItem& cell = _srcCell.Instantiate<BallSelectItem>(&grid);
    cell.SetImage(ball.Id, owned);
    cell.GetNode().SetSiblingIndex(static_cast<int>(place));
    cell.GetNode().Get<Button>().onClick.Connect(this, [this, id = ball.Id] { ChangeSelect(id); });
    _cells[ball.Id] = &cell;
    return cell;
}

void UIBallSelectPopupView::Refresh() {
    for (const auto& [route, grid] : _grids) grid->Parent()->SetActive(route == Route::Owned || grid->ChildCount() > 0);
    _tally->Refresh();
    _objRedDot->SetActive(BallCollecting::HasClaimable());
}

void UIBallSelectPopupView::ChangeSelect(int id) {
    if (id == _select || _purchasing) return;
    // 0 stands for no selection yet, as on the first call.
    if (_select != 0) _cells.at(_select)->SetSelect(false);
    _select = id;
    ShowSelected();
}

void UIBallSelectPopupView::ChangeUse(int id) {
    int& inUse = Managers::Data().BallId;
    _cells.at(inUse)->SetUse(false);
    inUse = id;
    _cells.at(id)->SetUse(true);
}

// Kept apart from ChangeSelect, which returns early for the ball already selected: GetNewBall
// needs the same ball shown again, on a new cell and with other buttons.
void UIBallSelectPopupView::ShowSelected() {
    _cells.at(_select)->SetSelect(true);
    SetInfo(BallRow(_select));
    SetButton(BallRow(_select));
    Bounce();
}

void UIBallSelectPopupView::SetInfo(const BallData& ball) {
    const bool owned = BallCollecting::Owns(ball.Id);
    ShowBall(*_ballImg, ball.Id, owned, &*_objLock);
    _txtName->SetText(owned ? Localize(Format("Ball_{0}", ball.Id)) : "???");
    // Grades count from 1. A grade of 0 becomes a huge unsigned number and fails the test as 4
    // does, and the label is then left alone.
    if (const auto grade = static_cast<std::size_t>(ball.Grade - 1); grade < GradeKeys.size()) {
        _txtGrade->SetText(Localize(GradeKeys[grade]));
        _txtGrade->color = _gradeColors.at(grade);
    }
    // ShowBall has set the sprite above; one 1150 units wide reads "11.5mm".
    _txtSize->SetText(Format("{0}mm", _ballImg->sprite.Size().x / UnitsPerMillimetre));

    _objFx->SetActive(ball.FX);
    _objBg->SetActive(ball.BG);
    _objAb->SetActive(!ball.AbilityStringId.empty());
    if (!ball.AbilityStringId.empty()) _txtAbility->SetText(Localize(ball.AbilityStringId));
}

void UIBallSelectPopupView::SetButton(const BallData& ball) {
    const std::string_view state = StateKey(ball);
    _objState->SetActive(!state.empty());
    if (!state.empty()) _txtState->SetText(Localize(state));

    // At most one of the label and the four buttons shows: each button needs an empty state and
    // its own route, and ownership overrides the route in the table.
    const int route = BallCollecting::Owns(ball.Id) ? Route::Owned : ball.RewardRoute;
    _btnUse->SetNodeActive(state.empty() && route == Route::Owned);
    _btnCoin->SetNodeActive(state.empty() && route == Route::Coins);
    _btnStore->SetNodeActive(state.empty() && route == Route::Store);
    _btnLink->SetNodeActive(state.empty() && route == Route::Link);

    const ShopProductListData* product = ProductRow(BallItemBase + ball.Id);
    if (!product) return;
    if (route == Route::Coins) SetLabel(_btnCoin, Format("{0}", product->BuyPrice));
    if (route == Route::Store) SetLabel(_btnStore, IAPController::Instance().GetPriceTextISO(*product));
}

void UIBallSelectPopupView::Bounce() {
    Node& preview = _ballImg->GetNode();
    preview.SetSize(_ballImg->sprite.Size() / PreviewShrink);
    // Half the height is added so that balls of different sizes rest on the same line: a sprite
    // 300 high is shown at 100 and rests 50 above _ballY.
    const float rest = _ballY + preview.Size().y / 2;
    // A bounce still running would go on moving the picture from its old height.
    Tweens::Kill(preview);
    preview.SetLocalPosition({0, rest});
    Tweens::MoveLocalY(preview, rest + _bounce, _duration).SetEase(Ease::OutQuad).YoYo();
}

Task<> UIBallSelectPopupView::Purchase(Task<bool> (*pay)(int productId)) {
    // A second press would pay twice, and another selection would be taken for the ball that was paid for. The
    // payment is started only here, since a task runs as soon as it is made.
    if (_purchasing) co_return;
    _purchasing = true;
    bool paid = false;
    try {
        paid = co_await pay(BallItemBase + _select);
    } catch (const std::exception& error) {
        Log::Error(Format("Ball {0} was not bought: {1}", _select, error.what()));
    }
    // Reached after a caught error too; left set, it would block every later purchase and
    // selection.
    _purchasing = false;
    if (paid) GetNewBall();
}

void UIBallSelectPopupView::FollowLink() {
    ExternalLinks::OpenStorePageOfBall(_select);
    // The amount is set, not added to, so following the link again still leaves one.
    ItemModelFactory::CreateOrGet(BallItemBase + _select)->ItemValue.SetValue(1);
    GameService::SaveItemDataOnly().Detach();
    GetNewBall();
}

void UIBallSelectPopupView::GetNewBall() {
    // The remaining cells are made now because StopAllRoutines below also ends AddWaitingCells. It
    // ends an earlier scroll as well, which would otherwise compete with the new one.
    AddCells(_waiting.size());
    _cells.at(_select)->GetNode().Destroy();
    AddCell(BallRow(_select));
    ShowSelected();
    PopupController::CreatePopup<UIRewardPopupController>()->SettingRewardBall(_select);
    Refresh();
    StopAllRoutines();
    StartRoutine(ScrollToSelected());
}

Task<> UIBallSelectPopupView::ScrollToSelected() {
    constexpr float Step = 0.01f;
    // Above the foot of the screen.
    constexpr float TargetHeight = 600;
    // Half the view's height turns a y measured from its middle into one from its foot: -100 in a
    // view 1200 high is 500, still short of the target.
    const auto height = [this] {
        return GetNode().ToLocal(_cells.at(_select)->GetNode().WorldPosition()).y + GetNode().Size().y / 2;
    };

    _sr->SetVerticalPosition(1);
    // The layout gets a frame to place the new cell before its height is measured.
    co_await NextFrame();
    for (float position = 1; position > 0 && height() < TargetHeight;) {
        position = std::max(0.0f, position - Step);
        _sr->SetVerticalPosition(position);
        co_await NextFrame();
    }
}

Task<> UIBallSelectPopupView::OpenCollection() {
    co_await PopupController::CreatePopup<UIBallCollectionPopupController>()->AwaitResult();
    // Claims made in the popup can change whether the red dot is due.
    Refresh();
}

void UIBallSelectPopupController::Dispose() {
    PopupController::Dispose();
    // ChangeUse only changes the choice in the shared data; this stores it on closing, without
    // waiting for the end.
    Managers::Data().SaveCustomStorage(true).Detach();
}

}  // namespace Orvane::UI
