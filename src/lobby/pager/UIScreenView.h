#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace Orvane::UI {

class MenuIndicatorView;

/// The lobby's pager: a page from "UI/Screens/" and a tab for each row of the LobbyUI table. It never follows a
/// finger, and at rest only the current page is active.
class UIScreenView : public Component {
public:
    static constexpr int EndlessPage = 1;
    static constexpr int HomePage = 2;

    /// Raised with the new page's index at the start of every move.
    Signal<int> OnSnapScrollIndexEvent;

    /// Ignored for the current page, and for an index that has no page.
    void MoveScreen(int index, bool immediately);
    int GetScreenIndex() const { return _screenIndex; }

    void Describe(Fields& fields) override;

private:
    struct Entry {
        Handle<Node> page;
        Handle<MenuIndicatorView> tab;
    };

    void OnStart() override;
    void GenerateScreen();
    Node& CreateScreen(const std::string& prefabName, int index);
    bool HasPage(int index) const;
    int GetStartIndex() const;
    void ScrollTo(float position);
    void Settle();

    Handle<Node> _transContent, _transMenuIndicatorContent;
    Template _srcMenuIndicator;
    std::vector<Entry> _entries;
    int _screenIndex = -1;
    /// In pages from the first.
    float _position = 0;
};

}  // namespace Orvane::UI
