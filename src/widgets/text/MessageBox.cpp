/*
 * Types a message out at a steady pace with a sound as text appears, and lets the caller cut the
 * typing short through Skip.
 */
#include "widgets/text/MessageBox.h"

#include "engine/core/Strings.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {
namespace {

constexpr float SecondsPerCharacter = 0.04f;

}  // namespace

ORVANE_COMPONENT(MessageBox, Component, _textMessage, _objNextIcon, _soundText)

void MessageBox::SetMessage(std::string message) {
    _currMessage = std::move(message);
    // An earlier message may still be typing and would write over the new one.
    Tweens::Kill(*_textMessage);
    _textMessage->SetText("");
    // The time grows with the length, so the pace stays the same: 50 UTF-16 units take 2 seconds.
    const float seconds = static_cast<float>(Strings::Utf16Length(_currMessage)) * SecondsPerCharacter;
    Tweens::Type(*_textMessage, _currMessage, seconds).SetEase(Ease::Linear).OnUpdate([this] {
        OnValueChange(_textMessage->GetText());
    });
}

bool MessageBox::Skip() {
    if (!Tweens::IsTweening(*_textMessage)) return false;
    // Killed first, or its next step would replace the whole text with a part.
    Tweens::Kill(*_textMessage);
    _textMessage->SetText(_currMessage);
    return true;
}

void MessageBox::SetVisibleNextIcon(bool visible) {
    if (_objNextIcon) _objNextIcon->SetActive(visible);
}

/// A step of the typing ticks when more of the message has appeared; showing it whole at once does not.
void MessageBox::OnValueChange(const std::string& shown) {
    // The tween can update without adding a character, and such a step stays silent.
    if (shown.empty() || shown == _prevStr) return;
    _prevStr = shown;
    if (_soundText) _soundText->PlaySound();
}

}  // namespace Orvane::UI
