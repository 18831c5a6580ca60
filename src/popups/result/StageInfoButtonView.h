#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "services/Identifiers.h"

namespace Orvane {
class Image;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The badge of a hard stage; template "UI/StageInfo". An ordinary stage shows nothing.
class StageInfoButtonView : public Component {
public:
    void SettingStageInfo(StageDifficultyType difficulty);
    /// For the stage or infinity level that the player has reached, whatever was played last.
    void ShowCurrentStage();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshLocalizationText();

    Handle<Image> _objDifficulty;
    Handle<Text> _textDifficulty;
    /// By difficulty, from `Normal`.
    std::vector<Color> _arrTextDifficultyColors;
    std::vector<Sprite> _arrButtonDifficultySprites;
    StageDifficultyType _difficulty = StageDifficultyType::None;
};

}  // namespace Orvane::UI
