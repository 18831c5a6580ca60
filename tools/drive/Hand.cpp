#include "Hand.h"

#include <ranges>

#include "Driver.h"
#include "Sight.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "engine/ui/RecyclableList.h"

namespace Orvane::Drive {
namespace {

constexpr int PatienceFrames = 5 * Time::FrameRate;
/// A target that pulses or bobs never comes to rest.
constexpr int RestlessFrames = Time::FrameRate * 3 / 4;
/// Lists are searched only once the target has had time to appear by itself.
constexpr int PagingFrame = 2 * Time::FrameRate;

/// Brings `node` into the view of the scroll views round it, as far as the player could.
void ScrollIntoView(const Sight& sight, const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        auto* view = above->TryGet<ScrollView>();
        if (!view || !view->IsEnabled() || !node.IsWithin(view->Content())) continue;
        const bool inView = above->WorldRect().Contains(node.WorldRect().Center()) && sight.Uncovered(node).point;
        if (!inView && sight.Pressable(*above).point) view->ScrollTo(node);
    }
}

/// The cell that is looked for may not exist yet: turns the topmost list by a page, and from its end to its start.
void TurnPage(const Sight& sight) {
    const std::vector<RecyclableList*> lists = sight.Visible<RecyclableList>();
    for (RecyclableList* list : std::views::reverse(lists)) {
        const float page = list->GetNode().Size().y;
        const float travel = list->Content().Size().y - page;
        if (travel <= 0 || !sight.Pressable(list->GetNode()).point) continue;
        const float position = list->NormalizedPosition().y;
        return list->SetVerticalPosition(position * travel < 1 ? 1 : position - page / travel);
    }
}

}  // namespace

Vec2 Approach(Driver& driver, const Target& target) {
    std::optional<Rect> before;
    int framesInReach = 0;
    for (int frame = 0;; ++frame) {
        const Sight sight;
        const Node* node = sight.Find(target);
        const Reach reach = node ? sight.Pressable(*node) : Reach{.obstacle = "is not visible"};
        if (reach.point) {
            const Rect now = Pointer::ScreenRectOf(*node);
            if (std::exchange(before, now) == now || ++framesInReach > RestlessFrames) return *reach.point;
        } else if (frame >= PatienceFrames) {
            throw StepError(target.ToString() + ' ' + reach.obstacle);
        } else if (const Node* hidden = node ? node : sight.FindAnywhere(target)) {
            ScrollIntoView(sight, *hidden);
        } else if (frame >= PagingFrame) {
            TurnPage(sight);
        }
        driver.Step();
    }
}

void Press(Driver& driver, Vec2 position, float seconds, const BeforeRelease& beforeRelease) {
    Drag(driver, position, position, seconds, beforeRelease);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds, const BeforeRelease& beforeRelease) {
    Input::FeedPress(from);
    driver.Step();
    const float frames = std::max(std::round(seconds * Time::FrameRate), 1.f);
    for (float frame = 1; frame <= frames; ++frame) {
        Input::FeedMove(Lerp(from, to, frame / frames));
        driver.Step();
    }
    if (beforeRelease) beforeRelease();
    Input::FeedRelease(to);
    driver.Step(2);
}

}  // namespace Orvane::Drive
