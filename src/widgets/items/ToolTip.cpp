/*
 * Fills a tooltip bubble when its node is switched on, moves it inside the screen and waits for
 * the next press to close it. An item without a row or a description closes it at once.
 */
#include "widgets/items/ToolTip.h"

#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {

ORVANE_COMPONENT(ToolTip, Component, text)
ORVANE_COMPONENT(TooltipBtn, Component, Id)

void ToolTip::OnEnable() {
    StartRoutine(Show());
}

Task<> ToolTip::Show() {
    if (const auto* source = GetNode().FindInParents<IToolTipSource>()) {
        const ItemListData* item = Tables().ItemList.GetData(source->ToolTipItemId());
        if (!item || item->DescLangId.empty()) co_return SetActiveFalse();
        text->SetKey(item->DescLangId);
    }
    // The new text has to be laid out before KeepOnScreen measures the bubble.
    Layout::Rebuild(GetNode());
    KeepOnScreen();
    // Not the press that opened it.
    co_await NextFrame();
    _anyPress = Pointer::OnAnyPress().Connect(this, &ToolTip::SetActiveFalse);
}

void ToolTip::KeepOnScreen() {
    Node& node = GetNode();
    const Node* screen = nullptr;
    // Goes on to the top, so the outermost canvas counts as the screen.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->TryGet<Canvas>()) screen = above;
    if (!screen) return;

    // Undoes the shift of an earlier opening before measuring.
    node.SetAnchoredPosition({0, node.AnchoredPosition().y});
    const Rect bubble = node.WorldRect();
    const Rect room = screen->WorldRect();
    // With room from 0 to 1000, a bubble from -30 to 200 moves by 30, and one from 900 to 1050 by
    // -50.
    const float shift = std::max(room.min.x - bubble.min.x, 0.f) + std::min(room.max.x - bubble.max.x, 0.f);
    node.SetWorldPosition(node.WorldPosition() + Vec2{shift, 0});
}

void TooltipBtn::OnPointerDown(const PointerEvent&) {
    if (const auto* tip = GetNode().FindInChildren<ToolTip>()) tip->SetNodeActive(true);
}

}  // namespace Orvane::UI
