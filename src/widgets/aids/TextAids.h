#pragma once

#include <string>

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace Orvane::UI {

/// Lays its node out again a frame after it comes into play and after every change of language.
class LayoutBuilder : public Component {
    void OnStart() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Lays its node out again a frame after it has started.
class RebuilderForceSelf : public Component {
    void OnStart() override;
};

enum class LastText { None, OnlyFont, Level };
ORVANE_ENUM(LastText, None, OnlyFont, Level)

/// Writes the node's text as `frontText` and then a key's text, the text it began with, or the stage level.
class LocalizationTextAnim : public Component {
public:
    std::string frontText;
    std::string langKey;
    LastText textType = LastText::None;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    std::string LastPart() const;

    std::string _firstText;
};

}  // namespace Orvane::UI
