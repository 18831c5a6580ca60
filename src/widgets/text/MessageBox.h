#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvane {
class SoundPlayer;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// A speech bubble that types its message out.
class MessageBox : public Component {
public:
    void SetMessage(std::string message);
    /// Shows the whole message at once; false when it was complete already.
    bool Skip();
    void SetVisibleNextIcon(bool visible);

    void Describe(Fields& fields) override;

private:
    void OnValueChange(const std::string& shown);

    Handle<Text> _textMessage;
    OptionalHandle<Node> _objNextIcon;
    OptionalHandle<SoundPlayer> _soundText;
    std::string _currMessage;
    std::string _prevStr;
};

}  // namespace Orvane::UI
