#pragma once

#include <cstdint>

#include "engine/ui/Pointer.h"
#include "gameplay/Define.h"
#include "widgets/items/ToolTip.h"

namespace Orvane {

class Animator;
class HorizontalLayout;
class Text;

/// A slot under the board for an item that the player triggers. It shows how many are held, stays locked until its
/// level or line, and turns a tap into a use or a purchase and a long press into a tooltip. A kind says what a use
/// does.
class ActiveItem : public Component, public IPressHandler, public UI::IToolTipSource {
public:
    /// A lesson's copy of a slot: it works while the lesson holds the play.
    bool IsTutorial = false;

    Define::ActionItem Kind() const { return _kind; }
    /// The inventory item, and the shop product that sells it.
    int ProductId() const { return Define::ItemIdOf(_kind); }
    int ToolTipItemId() const override { return ProductId(); }
    /// What a tap does.
    void OnClickButton();

    void Describe(Fields& fields) override;

protected:
    explicit ActiveItem(Define::ActionItem kind) : _kind(kind) {}

    /// The slot is unlocked, holds an item and the board is at rest.
    virtual void Use() = 0;
    /// Whether the item is armed for the next volley.
    virtual bool IsSwitchedOn() const { return false; }

    /// Spends an item that acts at once, holds the play for `seconds` and then settles the board.
    Task<> SpendAndHoldPlay(float seconds);
    /// Shows the amount held, and the check mark while the item is armed. Every slot does so whenever an item is
    /// used, switched or bought.
    virtual void SetCountText();

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Update() override;

    std::int64_t Amount() const;
    int UnlockLevel() const;
    std::string OpenedKey() const;
    void SetLevelText();
    void ShowLock(std::string_view caption, std::string_view animation);
    void ExplainLock() const;
    Task<> OpenBuyPopup();
    Task<> OpenDescPopup();

    enum class State { Locked, ReadyToUnlock, Unlocked };

    Define::ActionItem _kind;
    Handle<Text> _txtCount, _txtLevel;
    Handle<Node> _objCount, _objCheck, _objLock, _objPlus;
    Handle<HorizontalLayout> _circle;
    OptionalHandle<Node> _objTooltip;
    Handle<Animator> _anim;
    State _state = State::Locked;
    bool _pressed = false;
    float _pressTime = 0;
};

}  // namespace Orvane
