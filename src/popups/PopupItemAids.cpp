/*
 * Adjusts the item icons and their companions in popups when nodes are created, started, enabled
 * or disabled. GameOverCheck and RemoveCountText act a frame late, through AFrameLater, so that
 * they see what the popup's owner has filled in. HeartStat decides once, at its start, and
 * ItemAnim works on a copy, because its own node is being hidden.
 */
#include "popups/PopupItemAids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "services/items/Buffs.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {
namespace {

/// Gives the owner of a template a frame in which to fill it.
Task<> AFrameLater(std::function<void()> action) {
    co_await NextFrame();
    action();
}

// The square root spreads the points evenly over the disc; a plain random radius would crowd them
// at the centre. A value of 0.25 gives the radius 0.5, and the disc within that radius has just a
// quarter of the area.
Vec2 RandomInUnitDisc() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Value());
}

}  // namespace

ORVANE_COMPONENT(GameOverCheck, Component, objLoseItem, objReally)
ORVANE_COMPONENT(HeartStat, Component, objTxt, objIcon, itemId)
ORVANE_COMPONENT(ItemAnim, Component, power, spreadTime, flyingTime, delayTime, ease)
ORVANE_REGISTER(RemoveCountText)

void GameOverCheck::OnCreate() {
    RunTask(AFrameLater([this] {
        // Looks at direct children only. Without children this is false, and objReally is shown.
        const bool losesSomething = std::ranges::any_of(GetNode().Children(), &Node::IsActive);
        objLoseItem->SetActive(losesSomething);
        objReally->SetActive(!losesSomething);
    }));
}

void HeartStat::OnStart() {
    const auto* row = Tables().ItemInfinityBuff.GetData(itemId);
    // An item without a row in the table leaves both nodes as the template has them.
    if (!row) return;
    const bool unlimited = BuffUtils::CheckValid(row->InfinityBuffId);
    objTxt->SetActive(!unlimited);
    objIcon->SetActive(unlimited);
}

void ItemAnim::OnDisable() {
    // Nothing flies from a node that is going away, nor from one with no child or with several.
    if (!IsAlive() || GetNode().ChildCount() != 1) return;
    const auto* icon = GetNode().FindInChildren<ItemIconView>();
    if (!icon) return;
    // The copy needs a canvas that stays when this node's has been hidden.
    Node& stage = Node::Create("ItemAnim");
    stage.Add<Canvas>().sortingLayer = SortingLayer::Overlay;
    constexpr float Pause = 1;
    Move(icon->GetNode().Clone(&stage), icon->GetNode().WorldPosition(), {}, Pause);
    // The sum repeats the steps of Move, by default 1 + 1 + 1 + 1 = 4 seconds, so the stage lasts
    // until the copy has landed. A step added there must be added here, or the flight is cut
    // short.
    Tweens::Call(stage, Pause + spreadTime + delayTime + flyingTime, [&stage] { stage.Destroy(); });
}

// Waits, switches the image on, lets it stray to a random point at most `power` from the start,
// rests, then flies to the end. The callback refers to the image, which must therefore still exist
// when the delay is over.
void ItemAnim::Move(Node& image, Vec2 startPos, Vec2 endPos, float delay) const {
    image.SetWorldPosition(startPos);
    Tweens::Sequence(image)
        .AppendInterval(delay)
        .AppendCallback([&image] { image.SetActive(true); })
        .Append(Tweens::Move(image, startPos + RandomInUnitDisc() * power, spreadTime).SetEase(ease))
        .AppendInterval(delayTime)
        .Append(Tweens::Move(image, endPos, flyingTime).SetEase(ease));
}

// The frame's delay makes the zero come after the counts that the owner sets on opening, which
// would otherwise overwrite it.
void RemoveCountText::OnEnable() {
    StartRoutine(AFrameLater([this] {
        for (ItemIconView* icon : GetNode().FindAllInChildren<ItemIconView>()) icon->SetItemValue(0);
    }));
}

}  // namespace Orvane::UI
