/*
 * Shows the player's progress towards the next special blocks on a gauge. At start it reads the
 * debut levels from the board tables, picks the pair that lies ahead, and places the block markers
 * and then the player's marker as fractions of the track. Nothing here recomputes the gauge later;
 * only the distance told on a click uses the level of that moment.
 */
#include "lobby/widgets/NextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "gameplay/board/BoardValues.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"

namespace Orvane::UI {
namespace {

void PlaceAlong(Node& marker, float progress) {
    marker.SetAnchors({progress, 0.5f}, {progress, 0.5f});
}

// A block whose level has already been passed gives no message.
void TellDistance(int debutLevel) {
    const int remaining = debutLevel - GameService::UserInfo::StageLevel();
    if (remaining == 0) ToastMessage::Message(Localize("BlockPopup_NowLevel"));
    if (remaining > 0) ToastMessage::Message(Localize("BlockPopup_NextLevel", remaining));
}

}  // namespace

ORVANE_COMPONENT(NextBlock, Component, _slider, _middleMarker, _endMarker, _playerMarker, _textPlayerLevel, _emblems)

float NextBlock::Window::Progress(int level) const {
    // This test comes first so that the division below is reached only when start < level <
    // end.level, which keeps the divisor above zero.
    if (level >= end.level) return 1;
    return level <= start ? 0 : static_cast<float>(level - start) / static_cast<float>(end.level - start);
}

// Debuts at levels 5, 10 and 20 show the pairing. Level 7 gets start 1, middle 5, end 10. Level 10
// is no longer below 10, so the loop moves on to start 11 with 20 alone as the end, and Progress
// gives 0 because the level is not yet past the start. An empty list gives no window.
std::optional<NextBlock::Window> NextBlock::FindWindow(std::vector<Debut> debuts, int level) {
    // The id breaks ties, so kinds that share a level keep a fixed order whatever the table's
    // order.
    std::ranges::sort(debuts, {}, [](Debut debut) { return std::pair(debut.level, debut.id); });
    for (std::size_t i = 0; i < debuts.size(); i += 2) {
        const int start = i == 0 ? 1 : debuts[i - 1].level + 1;
        if (i + 1 == debuts.size()) return Window{start, std::nullopt, debuts[i]};
        if (level < debuts[i + 1].level) return Window{start, debuts[i], debuts[i + 1]};
    }
    return std::nullopt;
}

// With a marker at 0.5 and a clearance of 0.1, progress 0.55 moves to 0.6, while 0.5 exactly
// counts as not yet past and moves to 0.4. A marker at 0.05 pushes the player to 0.15, as there is
// no room before it. The adjusted place is carried on to the next marker, but the side is chosen
// by the original progress.
float NextBlock::PlayerPlace(float progress, const std::vector<float>& markers, float clearance) {
    float place = progress;
    for (const float marker : markers) {
        if (std::abs(place - marker) >= clearance) continue;
        // The end of the track has no room beyond it, nor its start before it.
        const bool after = marker < 1 && (progress > marker || marker - clearance < 0);
        place = after ? marker + clearance : marker - clearance;
    }
    return std::clamp(place, 0.f, 1.f);
}

void NextBlock::OnStart() {
    std::vector<Debut> debuts;
    for (const auto& row : BoardTables().SpecialBlock.Values()) debuts.push_back({row.Id, row.FirstAppearStage});
    const int level = GameService::UserInfo::StageLevel();
    const std::optional<Window> window = FindWindow(std::move(debuts), level);
    if (!window) return SetNodeActive(false);

    std::vector<float> markers{1};
    _middleMarker->SetActive(window->middle.has_value());
    if (window->middle) {
        // The comparison is strict: at the block's own level it still shows as to come, in line
        // with the message for zero levels remaining.
        ShowMarker(*_middleMarker, *window->middle, window->middle->level < level);
        markers.push_back(window->Progress(window->middle->level));
        PlaceAlong(*_middleMarker, markers.back());
    }
    ShowMarker(*_endMarker, window->end, false);
    // The player's marker rides the end of the gauge, and is never drawn over a block's.
    const float track = GetNode().Size().x;
    // Half of both widths, as a share of the track: 60 and 40 on a track of 500 give 0.1. A track
    // without width gives 0, which turns the avoidance off and spares a division by zero.
    const float clearance = track > 0 ? (_endMarker->Size().x + _playerMarker->Size().x) / 2 / track : 0;
    const float place = PlayerPlace(window->Progress(level), markers, clearance);
    _slider->SetNormalizedValue(place);
    PlaceAlong(*_playerMarker, place);
    _textPlayerLevel->SetText(ToString(level));
}

void NextBlock::ShowMarker(Node& marker, Debut debut, bool met) {
    // The id indexes the sprite list directly, so each id in the table needs an entry there; at()
    // throws for one out of range.
    marker.Find("emblem")->Get<Image>().sprite = _emblems.at(debut.id);
    marker.Find("toCome")->SetActive(!met);
    marker.Find("met")->SetActive(met);
    marker.Find("level")->Get<Text>().SetText(ToString(debut.level));
    marker.Get<Button>().onClick.Connect(this, [debut] { TellDistance(debut.level); });
}

}  // namespace Orvane::UI
