#pragma once

#include "devtools/kit/Kit.h"
#include "engine/core/Describe.h"
#include "engine/ui/Fitters.h"

namespace Orvane {
class Image;
}

namespace Orvane::DevTools {

enum class HelpBoxMessageType { None, Info, Warning, Error };
ORVANE_ENUM(HelpBoxMessageType, None, Info, Warning, Error)

/// A message with an icon that tells its kind.
class RuntimeHelpBox : public RuntimeControl {
public:
    /// A help box that shows `label` with the icon of `type`.
    static RuntimeHelpBox& Create(std::string_view label, HelpBoxMessageType type, Node* parent = nullptr);

    HelpBoxMessageType MessageType() const { return _messageType; }
    void SetMessageType(HelpBoxMessageType type);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Image> _Icon;  // NOLINT(bugprone-reserved-identifier): the templates know it as Icon
    HelpBoxMessageType _messageType = HelpBoxMessageType::None;
};

/// Keeps its content within the safe area, with a further gap above and below.
class SafeAreaPanel : public SafeArea {
public:
    void Arrange(Axis axis) override;
};

}  // namespace Orvane::DevTools
