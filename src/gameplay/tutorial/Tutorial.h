#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "gameplay/board/rows/Row.h"

namespace Orvane {

class Button;
class Element;
class Text;
struct TutorialData;

/// The lesson that the Tutorial table gives the stage: it dims the board, points at its subject and waits for a tap.
/// It begins when its node is first switched on. An endless run gets only the aiming hint.
class Tutorial : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;

    Task<> Teach(TutorialData lesson);
    Task<> TeachItem(Define::ActionItem item, std::string textKey);
    /// Shows a text until the next Click; without `tapAnywhere` the backdrop gives none.
    Task<> Say(std::string textKey, bool tapAnywhere);
    /// Frames the elements of that kind; false when there is none.
    bool ShowBlockPunch(BlockInfo kind);
    void Frame(const Element& element);

    Handle<Node> _panel, _frames, _finger, _shootTutorial;
    Handle<Button> _bgBtn;
    Handle<Text> _text, _touchText;
    Template _frame;
    Signal<> _clicked;
};

}  // namespace Orvane
