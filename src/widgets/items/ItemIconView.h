#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "widgets/items/ToolTip.h"

namespace Orvane {
class Image;
class SoundPlayer;
}  // namespace Orvane

namespace Orvane::UI {

/// Switches a part that a template may have left out.
void SetActiveIfPresent(const Handle<Node>& part, bool active);

/// Below an icon: its own look for one item, shown in place of the generic images.
class ItemIconInfo : public Component {
public:
    int itemId = 0;
    OptionalHandle<Node> objOwnDouble;
    std::vector<Handle<Image>> listImage;

    void Describe(Fields& fields) override;
};

/// The one widget that shows an item: picture, count, badges, lock and tooltip. ItemIconController fills it. Every part
/// may be left out of a template.
class ItemIconView : public Component, public IPressHandler, public IToolTipSource {
public:
    /// With "{0}" in it, every count is written through it.
    std::string itemValueFormat;
    bool isVisibleZeroValue = true;
    bool isActiveZeroValue = true;
    bool isActiveOneValue = true;
    bool isActiveCountText = true;
    /// A tap clicks and a long press opens the tooltip; otherwise any press opens it.
    bool isButton = false;

    Signal<> OnClickEvent;
    Signal<> OnDestroyEvent;

    int Id() const { return _id; }
    void SetItemId(int itemId);
    void SetItemIcon(Sprite sprite);
    void SetItemValue(std::int64_t value);
    /// Runs `rewrite` after every change of language, in place of the one given before; none for a value that holds
    /// no word.
    void RewriteOnLanguageChange(std::function<void()> rewrite);
    void SetVisibleContent(bool visible) { SetActiveIfPresent(_objContent, visible); }
    void SetVisibleDefaultType(bool visible) { SetActiveIfPresent(_objDefault, visible); }
    void SetVisibleBuffType(bool visible) { SetActiveIfPresent(_objUnlimited, visible); }
    void SetVisibleDoubleType(bool visible);
    virtual void SetVisibleLock(bool visible) { SetActiveIfPresent(_objLockItem, visible); }
    void SetLockText(std::string_view text);
    /// Shows that one tag badge; none for an index without a badge.
    void SetTag(int index);
    void OnClickBtn() { OnClickEvent.Raise(); }

    int ToolTipItemId() const override { return _id; }
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    std::vector<Handle<Text>> _textItemCount;
    ScopedConnection _rewrite;

private:
    void OnDestroy() override { OnDestroyEvent.Raise(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    Task<> OpenTooltipWhenHeld();

    OptionalHandle<Node> _objTooltip, _objContent, _objDefault, _objUnlimited, _objDouble, _objLockItem;
    OptionalHandle<Text> _textLockItem;
    std::vector<Handle<Image>> _arrImageItemIcon;
    std::vector<Handle<Node>> _objTag;
    Handle<ItemIconInfo> _selectItemIconInfo;
    int _id = 0;
    double _pressedAt = 0;
    TaskId _holding{};
};

/// A live counter: adds the countdowns of a recharge and of an unlimited buff.
class UIItemIndicatorView : public ItemIconView {
public:
    bool disableWhenFullCharge = false;
    bool TimeUseThreeFormat = false;

    Signal<> OnClickToggleEvent;
    /// Raised in every frame in which the view is in play.
    Signal<> onFrame;

    bool VisibleInfinite() const { return _visibleInfinity; }
    /// The buff's badge and time take the place of the count and the recharge time.
    void SetVisibleInfinite(bool visible);
    void SetVisibleQuantity(bool visible) { SetActiveIfPresent(_objQuantity, visible); }
    void SetVisibleCharge(bool visible) { SetActiveIfPresent(_objCharge, visible); }
    void SetToggle(bool on) { SetActiveIfPresent(_objToggleActive, on); }
    void SetBuffLeftTime(std::string_view text);
    void SetRemainChargeTime(std::string_view text);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void LateUpdate() override { onFrame.Raise(); }

    OptionalHandle<Node> _objToggleActive, _objQuantity, _objIconInfinite, _objCharge;
    OptionalHandle<Text> _textBuffLeftTime, _textChargeRemainTime;
    bool _visibleInfinity = false;
};

/// A boost that can be switched on before a game.
class UIToggleItemIndicatorView final : public UIItemIndicatorView {
public:
    OptionalHandle<SoundPlayer> soundToggleEnable, soundToggleDisable, soundLocked;

    /// The plus takes the place of the count.
    void SetVisiblePlusIcon(bool visible);
    void SetVisibleLock(bool visible) override;

    void Describe(Fields& fields) override;

private:
    OptionalHandle<Node> _objPlusIcon;
};

class UIItemIndicatorHeartView : public UIItemIndicatorView {
public:
    /// Plays the message that the hearts are full.
    Task<> OnClickHeartFull(std::string text);

    void Describe(Fields& fields) override;

private:
    Handle<Node> _objHeartIsFull;
    OptionalHandle<Text> _textHeartFullMessage;
};

/// One score reward of the daily challenge.
class UIDailyChallengeRewardView : public Component {
public:
    Handle<ItemIconView> itemIconView;

    void SetVisibleDimmed(bool visible) { SetActiveIfPresent(_objRewardedDimmed, visible); }
    void SetVisibleCanReward(bool visible) { SetActiveIfPresent(_objCanGetRewardFocus, visible); }
    void SetTargetScore(int score);

    void Describe(Fields& fields) override;

private:
    OptionalHandle<Text> _textScore;
    OptionalHandle<Node> _objRewardedDimmed, _objCanGetRewardFocus;
};

}  // namespace Orvane::UI
