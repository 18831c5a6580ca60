#include "lobby/pager/UIScreenView.h"

#include <algorithm>
#include <cmath>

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

constexpr int TabUnlockLevel = 0;

float SlideSeconds(float distance) {
    constexpr float Near = 200, Far = 1080, Shortest = 0.2f, Longest = 0.5f;
    return std::lerp(Shortest, Longest, std::clamp((distance - Near) / (Far - Near), 0.0f, 1.0f));
}

/// Anchors, unlike positions, still hold after the window has been resized.
void PlaceAt(Node& node, float pages) {
    node.SetAnchors({pages, 0}, {pages + 1, 1});
}

}  // namespace

ORVANE_COMPONENT(UIScreenView, Component, _transContent, _transMenuIndicatorContent, _srcMenuIndicator)

void UIScreenView::OnStart() {
    GenerateScreen();
    MoveScreen(GetStartIndex(), true);
    OnSnapScrollIndexEvent.Connect(this, [] { SoundManager::Instance().PlayEffect("ui_page"); });
}

void UIScreenView::GenerateScreen() {
    for (int index = 0; const LobbyUIData* row = Tables().LobbyUI.GetData(index); ++index) {
        Node* page = CreateScreen(row->PrefabName, index);
        auto& tab = _srcMenuIndicator.Instantiate<MenuIndicatorView>(&*_transMenuIndicatorContent);
        tab.Initialize(*row, TabUnlockLevel, page != nullptr);
        tab.OnClickEvent.Connect(this, [this, index] { MoveScreen(index, false); });
        _entries.push_back({page, &tab});
    }
}

Node* UIScreenView::CreateScreen(const std::string& prefabName, int index) {
    try {
        if (const Template source = Template::FindVariant("UI/Screens/" + prefabName)) {
            Node& page = source.Instantiate(&*_transContent);
            PlaceAt(page, static_cast<float>(index));
            return &page;
        }
        Log::Warning("The lobby has no template for the page " + prefabName);
    } catch (const std::exception& error) {
        Log::Error("Error in CreateScreen " + prefabName + ": " + error.what());
    }
    return nullptr;
}

bool UIScreenView::HasPage(int index) const {
    return index >= 0 && index < std::ssize(_entries) && _entries[index].page;
}

int UIScreenView::GetStartIndex() const {
    if (GameService::Session().PlayGameMode == EGameMode::DailyChallenge)
        for (int index = 0; index < std::ssize(_entries); ++index)
            if (HasPage(index) && Tables().LobbyUI.GetData(index)->PrefabName == "UIDailyChallenge") return index;
    const int start = CommonStaticValue::Value(CommonKey::Lobby_UI_Start_Index, HomePage);
    return HasPage(start) ? start : HomePage;
}

void UIScreenView::MoveScreen(int index, bool immediately) {
    if (index == _screenIndex || !HasPage(index)) return;
    for (const Entry& entry : _entries)
        if (entry.page) entry.page->SetActive(true);
    OnSnapScrollIndexEvent.Raise(index);

    if (_screenIndex >= 0) _entries[_screenIndex].tab->SetFocus(false, immediately);
    _screenIndex = index;
    _entries[index].tab->SetFocus(true, immediately);

    Tweens::Kill(*this);
    const auto target = static_cast<float>(index);
    if (immediately) {
        ScrollTo(target);
        return Settle();
    }
    const float seconds = SlideSeconds(std::abs(target - _position) * GetNode().Size().x);
    Tweens::Value(*this, _position, target, seconds, [this](float position) { ScrollTo(position); })
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { Settle(); });
}

void UIScreenView::ScrollTo(float position) {
    _position = position;
    PlaceAt(*_transContent, -position);
}

void UIScreenView::Settle() {
    for (int index = 0; index < std::ssize(_entries); ++index)
        if (HasPage(index)) _entries[index].page->SetActive(index == _screenIndex);
}

}  // namespace Orvane::UI
