/*
 * Builds the lobby's pages and tabs from the LobbyUI table and slides between them. Pages stand
 * side by side in one content node, and moving that node by whole pages brings one into view.
 * Every move goes through MoveScreen, which wakes all pages, shifts the focus and scrolls; Settle
 * then leaves only the current page active. An index means the same in the table, in the entries
 * and in the position.
 */
#include "lobby/pager/UIScreenView.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "lobby/pager/MenuIndicator.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/sound/SoundManager.h"
#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

// Passed to every tab; at 0 no tab is locked from stage 0 on.
constexpr int TabUnlockLevel = 0;

// A distance of 640 lies halfway between Near and Far and takes 0.35 seconds. The clamp keeps
// shorter and longer ways at 0.2 and 0.5, as lerp alone would run past its ends.
float SlideSeconds(float distance) {
    constexpr float Near = 200, Far = 1080, Shortest = 0.2f, Longest = 0.5f;
    return std::lerp(Shortest, Longest, std::clamp((distance - Near) / (Far - Near), 0.0f, 1.0f));
}

/// Anchors, unlike positions, still hold after the window has been resized.
void PlaceAt(Node& node, float pages) {
    node.SetAnchors({pages, 0}, {pages + 1, 1});
}

/// Stands in for a page whose template is missing, in a colour of its own so that it is told from its neighbours.
Node& MakePlaceholder(Node& content) {
    Node& page = Node::Create("test", &content);
    std::random_device device;
    std::uniform_real_distribution<float> channel(0, 1);
    page.Add<Image>().color = {channel(device), channel(device), channel(device), 1};
    return page;
}

}  // namespace

ORVANE_COMPONENT(UIScreenView, Component, _transContent, _transMenuIndicatorContent, _srcMenuIndicator)

void UIScreenView::OnStart() {
    GenerateScreen();
    MoveScreen(GetStartIndex(), true);
    // Connected after the first move, so that opening the lobby makes no page sound.
    OnSnapScrollIndexEvent.Connect(this, [] { SoundManager::Instance().PlayEffect("ui_page"); });
}

void UIScreenView::GenerateScreen() {
    // The first missing index ends the loop, so the rows have to be numbered from 0 without a gap.
    for (int index = 0; const LobbyUIData* row = Tables().LobbyUI.GetData(index); ++index) {
        Node& page = CreateScreen(row->PrefabName, index);
        auto& tab = _srcMenuIndicator.Instantiate<MenuIndicatorView>(&*_transMenuIndicatorContent);
        tab.Initialize(*row, TabUnlockLevel);
        tab.SetFocus(false, true);
        tab.OnClickEvent.Connect(this, [this, index] { MoveScreen(index, false); });
        _entries.push_back({&page, &tab});
    }
}

Node& UIScreenView::CreateScreen(const std::string& prefabName, int index) {
    Node* page = nullptr;
    try {
        if (!prefabName.empty()) {
            if (const Template source = Template::FindVariant("UI/Screens/" + prefabName))
                page = &source.Instantiate(&*_transContent);
            else
                Log::Warning("The lobby has no template for the page " + prefabName);
        }
    } catch (const std::exception& error) {
        Log::Error("Error in CreateScreen " + prefabName + ": " + error.what());
    }
    // An empty name, a missing template and an exception all end here. The entry is made in any
    // case, so the later pages keep their indices.
    if (!page) page = &MakePlaceholder(*_transContent);
    PlaceAt(*page, static_cast<float>(index));
    return *page;
}

bool UIScreenView::HasPage(int index) const {
    return index >= 0 && index < std::ssize(_entries);
}

int UIScreenView::GetStartIndex() const {
    // After a daily challenge the lobby opens on that page, if the table has it. Otherwise the
    // configured index counts, unless no page exists for it.
    if (GameService::Session().PlayGameMode == EGameMode::DailyChallenge)
        for (int index = 0; index < std::ssize(_entries); ++index)
            if (Tables().LobbyUI.GetData(index)->PrefabName == "UIDailyChallenge") return index;
    const int start = CommonStaticValue::Value(CommonKey::Lobby_UI_Start_Index, HomePage);
    return HasPage(start) ? start : HomePage;
}

void UIScreenView::MoveScreen(int index, bool immediately) {
    if (index == _screenIndex || !HasPage(index)) return;
    // A slide from page 0 to page 3 passes over 1 and 2, so all must be visible before it begins.
    for (const Entry& entry : _entries)
        if (entry.page && !entry.page->IsActive()) entry.page->SetActive(true);
    OnSnapScrollIndexEvent.Raise(index);

    if (_screenIndex >= 0) _entries[_screenIndex].tab->SetFocus(false, immediately);
    _screenIndex = index;
    _entries[index].tab->SetFocus(true, immediately);

    Tweens::Kill(*this);
    const auto target = static_cast<float>(index);
    if (immediately) {
        Settle();
        return ScrollTo(target);
    }
    // Measured from the present position, which may lie between two pages when a slide is
    // interrupted. The width turns pages into the units of SlideSeconds.
    const float seconds = SlideSeconds(std::abs(target - _position) * GetNode().Size().x);
    Tweens::Value(*this, _position, target, seconds, [this](float position) { ScrollTo(position); })
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { Settle(); });
}

void UIScreenView::ScrollTo(float position) {
    _position = position;
    // The content moves against the position: at 2 it spans -2 to -1, which puts page 2 into the
    // visible 0 to 1.
    PlaceAt(*_transContent, -position);
}

void UIScreenView::Settle() {
    // Relies on _screenIndex being set already, and touches only pages whose state has to change.
    for (int index = 0; index < std::ssize(_entries); ++index)
        if (Node* page = _entries[index].page.Get(); page && page->IsActive() != (index == _screenIndex))
            page->SetActive(index == _screenIndex);
}

}  // namespace Orvane::UI
