#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "gameplay/Define.h"

namespace Orvane {

class Button;
class Text;

/// The card that introduces a kind of block: its picture, name and description. A tap puts it away.
class TutorialBubble_Panel : public Component {
public:
    /// The picture is that of the first such block on the board, as it looks now.
    void Init(Define::SpecialBlock kind);
    /// Comes up with the picture brought up to date: a card that waited its turn shows the block as it is when the
    /// card is shown. A block that has left the board meanwhile leaves the card the picture it had.
    void Show();

    void Describe(Fields& fields) override;

private:
    void Fill();

    Handle<Text> _txtTitle, _txtDesc;
    Handle<Node> _trBlock, _trBlock2;
    Handle<Button> _btnClose;
    Define::SpecialBlock _kind{};
};

/// Introduces each kind of special block once, when it first enters the board; one at a time, in order of arrival.
class TutorialBubble : public Component {
public:
    /// Moves the cards to their place on a wide screen, where the top bar comes down to the board and leaves no room
    /// between them, or back.
    void SetWide(bool wide);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void TutorialBlock(Define::SpecialBlock kind);
    Task<> Display();

    Template _panel;
    Vec2 _wide;
    std::optional<Vec2> _usual;
    TaskId _display{};
};

}  // namespace Orvane
