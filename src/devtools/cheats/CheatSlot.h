#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {
class Button;
class InputField;
class Text;
struct BuffModel;
struct ItemModel;
}  // namespace Orvane

namespace Orvane::DevTools {

enum class CheatType { Function, Integer };

/// Destroys its own node as soon as it is created, unless the program has allowed cheats.
class CheatComponent : public Component {
public:
    static void AllowCheats();

protected:
    void OnCreate() override;
};

/// Marks the canvas that holds the rows.
class CheatCanvas : public CheatComponent {};

/// One cheat: an action button, or minus, a number and plus. The number is an item's amount, else a buff's seconds,
/// else whatever a getter and setter say. It changes memory only.
class CheatSlot : public CheatComponent {
public:
    Signal<> onClickEvent;
    Signal<> onValueChanged;
    Signal<int> SetValueEvent;
    std::function<int()> GetValueEvent;

    CheatSlot& SetButtonType(CheatType type);
    CheatSlot& SetLabel(std::string_view label);
    CheatSlot& SubScribe(std::shared_ptr<ItemModel> itemModel);
    CheatSlot& SubScribe(std::shared_ptr<BuffModel> buffModel);
    CheatSlot& SubScribe(std::function<int()> getter, std::function<void(int)> setter);
    CheatSlot& SubScribe(std::function<void()> function);
    /// Writes the bound value into the input.
    void Refresh();

    /// Ignores what is not a number of 0 or more.
    void OnSubmit(const std::string& text);
    void OnClickPlus();
    void OnClickMinus();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Step(int direction);
    int CustomValue() const { return GetValueEvent ? GetValueEvent() : 0; }

    OptionalHandle<Text> _textLabel;
    Handle<Button> _btnValueMinus, _btnValuePlus, _btnClick;
    Handle<InputField> _inputField;
    std::shared_ptr<ItemModel> _itemModel;
    std::shared_ptr<BuffModel> _buffModel;
};

}  // namespace Orvane::DevTools
