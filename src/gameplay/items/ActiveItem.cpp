/*
 * Runs one item slot: a short tap acts on it, a long press shows its tooltip. What a tap does
 * depends on the lock state, then on the amount held: it opens the description, explains the lock,
 * offers the item for sale or uses it. The lock state comes from the stage reached or, in infinity
 * mode, from the line reached and a stored flag. Events for item use, line and language changes
 * keep the texts up to date. An item that holds up play spends itself, waits, ends the turn and
 * saves the run.
 */
#include "gameplay/items/ActiveItem.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Layout.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GM.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"
#include "services/items/ItemRules.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"

namespace Orvane {
namespace {

// A press of 0.1 seconds is a tap and one of 0.6 shows the tooltip. One of 0.3 does neither, so a
// hesitant press spends nothing.
constexpr float LongestTap = 0.2f;
constexpr float TooltipDelay = 0.5f;
constexpr float CountPadding = 18, PlusPadding = 15;

int UnlockLine() {
    return BoardValue(Define::InfinityModeActionItem_UnlockLv);
}

}  // namespace

ORVANE_COMPONENT(ActiveItem, Component, _txtCount, _txtLevel, _objCount, _objCheck, _objLock, _objPlus, _circle,
                 _objTooltip, _anim)

void ActiveItem::OnStart() {
    GM& gm = GM::Inst();
    gm.OnUseItem.Connect(this, &ActiveItem::SetCountText);
    // Only infinity mode unlocks by line; elsewhere the stage decides.
    if (Managers::Data().IsInfinity) gm.OnLineChanged.Connect(this, &ActiveItem::SetLevelText);
    LocalizationManager::Subscribe(this, [this] { SetLevelText(); });
    SetCountText();
}

void ActiveItem::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    _pressTime = 0;
}

void ActiveItem::Update() {
    if (!_pressed) return;
    _pressTime += Time::Delta();
    if (_objTooltip && _pressTime >= TooltipDelay) _objTooltip->SetActive(true);
}

void ActiveItem::OnPointerUp(const PointerEvent& event) {
    _pressed = false;
    if (_objTooltip) _objTooltip->SetActive(false);
    // A press that an input block cuts short was not let go of.
    if (Pointer::IsBlocked(GetNode())) return;
    if (_pressTime >= LongestTap) return;
    // The lesson goes on with its copy's own click, which only a press let go of on the copy gives. A tap that slid off
    // uses nothing there: an eraser's copy hides itself once used, and the lesson would wait for a slot that is gone.
    if (IsTutorial && !Pointer::ScreenRectOf(GetNode()).Contains(event.position)) return;
    OnClickButton();
}

void ActiveItem::OnClickButton() {
    const GM& gm = GM::Inst();
    // The order matters: a slot ready to unlock opens its description even with nothing held, and
    // a lock is explained before anything is offered for sale. A lesson passes over the lock and
    // over the board's readiness to shoot.
    if (_state == State::ReadyToUnlock) {
        RunTask(OpenDescPopup());
    } else if (_state == State::Locked && !IsTutorial) {
        ExplainLock();
    } else if (Amount() <= 0) {
        RunTask(OpenBuyPopup());
    } else if (IsTutorial || (gm.IsShootable && gm.CanPlay)) {
        Use();
    }
}

Task<> ActiveItem::SpendAndHoldPlay(float seconds) {
    if (IsTutorial) {
        // Out of the lesson's panel, which is about to close.
        Node* root = &GetNode();
        while (root->Parent()->Parent()) root = root->Parent();
        GetNode().SetParent(root, true);
    }
    GM& gm = GM::Inst();
    // Play is held before the wait, so that another slot cannot be used in the meantime outside a
    // lesson.
    gm.CanPlay = false;
    DataManager::UseItem(ProductId());
    co_await Delay(seconds);

    if (IsTutorial) SetNodeActive(false);
    gm.TurnEndEvent();
    gm.CheckAllClear();
    Prefs::SetInt("SaveItemTurn", 1);
    // Saved last, so that the stored run includes the spent item's effect and the end of the turn.
    gm.Run().Save();
}

std::int64_t ActiveItem::Amount() const {
    return ItemModelFactory::CreateOrGet(ProductId())->Amount();
}

int ActiveItem::UnlockLevel() const {
    return ItemUnlockUtils::UnlockLevel(ProductId());
}

std::string ActiveItem::OpenedKey() const {
    // The number of the kind is part of the stored key, so renumbering the kinds would mix up
    // which slots have been opened.
    return Format("First_ActionItem_{0}", static_cast<int>(_kind));
}

void ActiveItem::SetCountText() {
    _objCheck->SetActive(IsSwitchedOn());
    _circle->SetNodeActive(!IsSwitchedOn());

    const bool held = Amount() > 0;
    _txtCount->SetText(ToString(Amount()));
    _txtCount->SetNodeActive(held);
    _objPlus->SetActive(!held);
    _circle->padding.left = _circle->padding.right = held ? CountPadding : PlusPadding;
}

void ActiveItem::SetLevelText() {
    const DataManager& data = Managers::Data();
    if (data.IsInfinity ? Prefs::GetInt(OpenedKey()) != 0 : data.Stage >= UnlockLevel()) {
        _state = State::Unlocked;
        _objLock->SetActive(false);
        _objCount->SetActive(true);
        _anim->Play("FX_ItemSlot_Active");
    } else if (!data.IsInfinity) {
        _state = State::Locked;
        ShowLock(Format("{0} {1}", Localize("Common_Level"), UnlockLevel()), "FX_ItemSlot_Idle");
    } else if (GM::Inst().Line() < UnlockLine()) {
        _state = State::Locked;
        ShowLock(Localize("InfiniteMode_Item_Unlock_Line", UnlockLine()), "FX_ItemSlot_Idle");
    } else {
        // One slot sounds for all four.
        if (_state != State::ReadyToUnlock && _kind == Define::ActionItem::BouncePad)
            GM::PlaySound("a_item_ready_unlock");
        _state = State::ReadyToUnlock;
        ShowLock(Localize("Button_Actionitem_Unlock"), "FX_ItemSlot_Ready");
    }
}

void ActiveItem::ShowLock(std::string_view caption, std::string_view animation) {
    _txtLevel->SetText(caption);
    _objLock->SetActive(true);
    _objCount->SetActive(false);
    _anim->Continue(animation);
}

void ActiveItem::ExplainLock() const {
    ToastMessage::Message(Managers::Data().IsInfinity ? Localize("InfiniteMode_Item_Locked", UnlockLine())
                                                      : Localize("Toast_Item_Locked", UnlockLevel()),
                          false);
    GM::PlaySound("b_sfx_common_button_error");
}

Task<> ActiveItem::OpenBuyPopup() {
    // Lives until the coroutine ends, and so spans the whole wait for the popup.
    const TimeStop stop;
    co_await Service<IShellPopups>::Get().OfferItem(ProductId());
    // The shop is within reach of that popup, so any slot may have gained.
    GM::Inst().OnUseItem.Raise();
}

Task<> ActiveItem::OpenDescPopup() {
    // State and stored flag change before the popup is awaited, so a refresh while it is open
    // finds the slot unlocked. The count appears only after it closes.
    _state = State::Unlocked;
    _objLock->SetActive(false);
    Prefs::SetInt(OpenedKey(), 1);

    const TimeStop stop;
    co_await Service<IShellPopups>::Get().DescribeItem(ProductId());
    _anim->Play("FX_ItemSlot_Unlocked");
    GM::PlaySound("a_item_unlock");
    _objCount->SetActive(true);
}

}  // namespace Orvane
