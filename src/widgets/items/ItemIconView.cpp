/*
 * Puts an item's picture, count, badges, lock and tooltip on screen and turns pointer presses into
 * clicks or tooltips. SetItemId comes first: it picks the variant below the icon that belongs to
 * the item, and SetItemIcon and SetVisibleDoubleType then work on that choice. A press notes its
 * time on the way down, and release and click decide from it what the press meant. The indicator
 * views pass clicks and frames on as signals, so a controller can drive them without knowing their
 * parts.
 */
#include "widgets/items/ItemIconView.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "services/localisation/LocalizationManager.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {
namespace {

/// For an icon that is a button and has a tooltip too.
constexpr double LongestClick = 0.2;
// Longer than LongestClick, so one press cannot both click and open the tooltip; on such a button
// a press of 0.3 s does neither.
constexpr float TooltipHold = 0.5f;

void SetTextIfPresent(const Handle<Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace

ORVANE_COMPONENT(ItemIconInfo, Component, itemId, objOwnDouble, listImage)
ORVANE_COMPONENT(ItemIconView, Component, itemValueFormat, isVisibleZeroValue, isActiveZeroValue, isActiveOneValue,
                 isActiveCountText, isButton, _textItemCount, _objTooltip, _objContent, _objDefault, _objUnlimited,
                 _objDouble, _objLockItem, _textLockItem, _arrImageItemIcon, _objTag)
ORVANE_COMPONENT(UIItemIndicatorView, ItemIconView, disableWhenFullCharge, TimeUseThreeFormat, _objToggleActive,
                 _objQuantity, _objIconInfinite, _objCharge, _textBuffLeftTime, _textChargeRemainTime)
ORVANE_COMPONENT(UIToggleItemIndicatorView, UIItemIndicatorView, soundToggleEnable, soundToggleDisable, soundLocked,
                 _objPlusIcon)
ORVANE_COMPONENT(UIItemIndicatorHeartView, UIItemIndicatorView, _objHeartIsFull, _textHeartFullMessage)
ORVANE_COMPONENT(UIDailyChallengeRewardView, Component, itemIconView, _textScore, _objRewardedDimmed,
                 _objCanGetRewardFocus)

void SetActiveIfPresent(const Handle<Node>& part, bool active) {
    if (part) part->SetActive(active);
}

void ItemIconView::OnCreate() {
    Pointer::Start();
    // A ToolTip does its work when its node is switched on, so it has to begin switched off.
    SetActiveIfPresent(_objTooltip, false);
}

void ItemIconView::SetItemId(int itemId) {
    _id = itemId;
    _selectItemIconInfo = nullptr;
    for (ItemIconInfo* variant : GetNode().FindAllInChildren<ItemIconInfo>()) {
        // The first match wins; a second variant for the same item stays hidden, because the next
        // line compares the variant itself and not its id.
        if (variant->itemId == itemId && !_selectItemIconInfo) _selectItemIconInfo = variant;
        variant->SetNodeActive(_selectItemIconInfo == variant);
    }
    for (const auto& image : _arrImageItemIcon) image->SetEnabled(!_selectItemIconInfo);
}

void ItemIconView::SetItemIcon(Sprite sprite) {
    // A copy, so that the variant's images are not added to the view's own list at each call.
    auto images = _arrImageItemIcon;
    if (_selectItemIconInfo) std::ranges::copy(_selectItemIconInfo->listImage, std::back_inserter(images));
    for (const auto& image : images) {
        image->sprite = sprite;
        // Without a picture an image would be a plain rectangle.
        image->SetAlpha(sprite ? 1 : 0);
    }
}

// Assigning drops the connection held before, so an icon reused for another item is not rewritten
// with the earlier value.
void ItemIconView::RewriteOnLanguageChange(std::function<void()> rewrite) {
    _rewrite = rewrite ? LocalizationManager::OnChange(this, std::move(rewrite)) : ScopedConnection();
}

// A format with "{0}" comes before the rules for one and zero: with "x{0}", 1 is written as "x1"
// even when isActiveOneValue is off. Without it, a 1 that is not wanted also hides the label.
void ItemIconView::SetItemValue(std::int64_t value) {
    std::string text = ToString(value);
    bool shown = isActiveCountText;
    if (Strings::Contains(itemValueFormat, "{0}")) {
        text = Format(itemValueFormat, text);
    } else if (value == 1 && !isActiveOneValue) {
        text.clear();
        shown = false;
    } else if (value == 0 && !isVisibleZeroValue) {
        text.clear();
        // An emptied zero may keep its label active, but never against isActiveCountText.
        shown &= isActiveZeroValue;
    }
    for (const auto& label : _textItemCount) {
        label->SetNodeActive(shown);
        label->SetText(text);
    }
}

// A variant's own double badge replaces the generic one, which is then switched off even when
// `visible` is true, so that two never show together.
void ItemIconView::SetVisibleDoubleType(bool visible) {
    const bool hasOwn = _selectItemIconInfo && _selectItemIconInfo->objOwnDouble;
    if (hasOwn) _selectItemIconInfo->objOwnDouble->SetActive(visible);
    SetActiveIfPresent(_objDouble, visible && !hasOwn);
}

void ItemIconView::SetLockText(std::string_view text) {
    SetTextIfPresent(_textLockItem, text);
}

void ItemIconView::SetTag(int index) {
    // Every badge is written, so the earlier one goes off: index 1 of three gives off, on, off,
    // and -1 clears them all.
    for (int i = 0; const auto& badge : _objTag) badge->SetActive(i++ == index);
}

void ItemIconView::OnPointerDown(const PointerEvent&) {
    _pressedAt = Time::Unscaled();
    if (!_objTooltip) return;
    if (isButton) {
        _holding = StartRoutine(OpenTooltipWhenHeld());
    } else {
        _objTooltip->SetActive(true);
    }
}

Task<> ItemIconView::OpenTooltipWhenHeld() {
    co_await DelayUnscaled(TooltipHold);
    _objTooltip->SetActive(true);
}

void ItemIconView::OnPointerUp(const PointerEvent&) {
    // Ends the wait, so a press released before TooltipHold does not open the tooltip afterwards.
    StopRoutine(_holding);
    if (isButton) SetActiveIfPresent(_objTooltip, false);
}

void ItemIconView::OnPointerClick(const PointerEvent&) {
    // Without a tooltip a press of any length clicks. With one, only a button clicks, and only
    // when released within LongestClick.
    if (!_objTooltip || (isButton && Time::Unscaled() - _pressedAt < LongestClick)) OnClickBtn();
}

void UIItemIndicatorView::OnCreate() {
    ItemIconView::OnCreate();
    OnClickEvent.Connect(this, [this] { OnClickToggleEvent.Raise(); });
}

void UIItemIndicatorView::SetVisibleInfinite(bool visible) {
    _visibleInfinity = visible;
    SetActiveIfPresent(_objIconInfinite, visible);
    if (_textBuffLeftTime) _textBuffLeftTime->SetNodeActive(visible);
    if (_textChargeRemainTime) _textChargeRemainTime->SetNodeActive(!visible);
    // Switches the label and not its node, because SetItemValue and SetVisiblePlusIcon switch the
    // node; the count shows only when both are on.
    for (const auto& label : _textItemCount) label->SetEnabled(!visible);
}

void UIItemIndicatorView::SetBuffLeftTime(std::string_view text) {
    SetTextIfPresent(_textBuffLeftTime, text);
}

void UIItemIndicatorView::SetRemainChargeTime(std::string_view text) {
    SetTextIfPresent(_textChargeRemainTime, text);
}

void UIToggleItemIndicatorView::SetVisiblePlusIcon(bool visible) {
    // SetItemValue writes the same switch, so the later of the two calls decides whether the count
    // shows.
    for (const auto& label : _textItemCount) label->SetNodeActive(!visible);
    SetActiveIfPresent(_objPlusIcon, visible);
}

void UIToggleItemIndicatorView::SetVisibleLock(bool visible) {
    UIItemIndicatorView::SetVisibleLock(visible);
    // Unlocking does not bring the plus back; the caller has to ask for it again.
    if (visible) SetActiveIfPresent(_objPlusIcon, false);
}

Task<> UIItemIndicatorHeartView::OnClickHeartFull(std::string text) {
    SetTextIfPresent(_textHeartFullMessage, text);
    // Off and on again gives the node a fresh start even when the message of an earlier tap is
    // still showing.
    _objHeartIsFull->SetActive(false);
    _objHeartIsFull->SetActive(true);
    if (co_await _objHeartIsFull->Get<Animator>().WaitForEnd()) _objHeartIsFull->SetActive(false);
}

void UIDailyChallengeRewardView::SetTargetScore(int score) {
    SetTextIfPresent(_textScore, ToString(score));
}

}  // namespace Orvane::UI
