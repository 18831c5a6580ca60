/*
 * Shows a stage's difficulty as a sprite, a text colour and a localised word. SettingStageInfo
 * stores the difficulty, so that the subscription made in OnCreate can write the word again
 * without being told the stage.
 */
#include "popups/result/StageInfoButtonView.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/StageDifficulty.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {

ORVANE_COMPONENT(StageInfoButtonView, Component, _objDifficulty, _textDifficulty, _arrTextDifficultyColors,
                 _arrButtonDifficultySprites)

void StageInfoButtonView::OnCreate() {
    LocalizationManager::Subscribe(this, [this] { RefreshLocalizationText(); });
}

void StageInfoButtonView::SettingStageInfo(StageDifficultyType difficulty) {
    _difficulty = difficulty;
    // The lists start at Normal, so a difficulty of 1 takes entry 0. A value of 0 wraps round to
    // the largest size_t and fails both bounds checks, leaving sprite and colour unchanged.
    const auto index = static_cast<std::size_t>(difficulty) - 1;
    if (index < _arrButtonDifficultySprites.size()) _objDifficulty->sprite = _arrButtonDifficultySprites[index];
    if (index < _arrTextDifficultyColors.size()) _textDifficulty->color = _arrTextDifficultyColors[index];
    _objDifficulty->SetNodeActive(difficulty > StageDifficultyType::Normal);
    RefreshLocalizationText();
}

void StageInfoButtonView::ShowCurrentStage() {
    using namespace GameService;
    SettingStageInfo(
        IsActiveInfinityMode()
            ? UserDataUtils::GetStageTableData(UserInfo::InfinityStageLevel()).Difficulty
            : StageDifficultyInfoProvider::GetDifficultyData(EGameMode::Main, UserInfo::StageLevel()).Difficulty);
}

void StageInfoButtonView::RefreshLocalizationText() {
    // Only these two difficulties have a word; for others the text stays as it was.
    if (_difficulty == StageDifficultyType::Boss) _textDifficulty->SetText(Localize("Common_Hard"));
    if (_difficulty == StageDifficultyType::Hard_Boss) _textDifficulty->SetText(Localize("Common_E_Hard"));
}

}  // namespace Orvane::UI
