/*
 * Scrolls views by drag, wheel and code, and checks a list that holds cells just for the rows in
 * view. A drag takes the press away from the button under it, moves the content and leaves a
 * velocity that carries it on after release. Content 4000 high in a view of 1000 leaves 3000 to
 * scroll, which several expectations rest on.
 */
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RecyclableList.h"

namespace Orvane {
namespace {

using ScrollViewTest = InterfaceTest;

constexpr Vec2 Middle{540, 960};
constexpr const char* TallList = R"(
    <ScrollView name="view" size="600 1000">
      <Node name="content" anchor="fill-top" size="0 4000"><Button name="button" anchor="fill"/></Node>
    </ScrollView>)";

TEST_F(ScrollViewTest, ADragScrollsInPlaceOfClickingAndGlidesOnWhileTimeIsStopped) {
    // Scrolling has to run on unscaled time, or the glide would stand still here.
    const TimeStop stop;
    Show(TallList);
    int clicks = 0;
    const auto listening = Get<Button>("button").onClick.Connect([&] { ++clicks; });

    Finger::Press(Middle);
    Finger::MoveTo(Middle + Vec2{0, 300});
    EXPECT_FALSE(Get<Button>("button").IsPressed());
    const float dragged = Named("content").AnchoredPosition().y;
    EXPECT_NEAR(dragged, 300, 31);
    Finger::Release();
    StepFrames(10);
    EXPECT_GT(Named("content").AnchoredPosition().y, dragged + 100);

    Finger::Tap(Middle);
    EXPECT_EQ(Get<ScrollView>("view").Velocity(), Vec2{});
    EXPECT_EQ(clicks, 0) << "a tap on a gliding list only stops it";
    Finger::Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsGiveWayToADragButNotToTheWheel) {
    Show(TallList);
    auto& view = Get<ScrollView>("view");
    Finger::Press(Middle);
    Finger::MoveTo(Middle - Vec2{0, 400});
    // Past the end the content lags behind the finger: more than 50 but less than 300 of the 400
    // dragged. Once released it returns to the top, where the normalized position is 1.
    EXPECT_LT(view.Content().AnchoredPosition().y, -50);
    EXPECT_GT(view.Content().AnchoredPosition().y, -300);
    Finger::Release();
    StepSeconds(1);
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    Input::FeedWheel(-100);
    StepSeconds(1);
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 3000, 0.01f);
    // 1 is the top, so 0.75 lies a quarter of 3000 down: 750.
    view.SetVerticalPosition(0.75f);
    EXPECT_FLOAT_EQ(view.Content().AnchoredPosition().y, 750);
}

TEST_F(ScrollViewTest, OfTwoNestedViewsTheOneThatRunsThatWayMoves) {
    Show(std::string(R"(<ScrollView name="pager" size="600 1000" horizontal="true" vertical="false" content="pages">
                          <Node name="pages" anchor="fill-left" size="1800 0">
                            <Node anchor="fill-left" size="600 0">)") +
         TallList + R"(</Node></Node></ScrollView>)");
    // The larger part of the movement decides which view takes it: the first way moves the list,
    // the second the pages, and the other view must stay where it is.
    for (const Vec2 way : {Vec2{-40, 200}, Vec2{-200, 40}}) {
        const Vec2 pages = Named("pages").AnchoredPosition();
        const Vec2 list = Named("content").AnchoredPosition();
        Finger::Press(Middle);
        Finger::MoveTo(Middle + way);
        EXPECT_EQ(Named("pages").AnchoredPosition() != pages, way.x == -200);
        EXPECT_EQ(Named("content").AnchoredPosition() != list, way.y == 200);
        Finger::Release();
    }
}

struct Numbers : Object, IListDataSource {
    int GetItemCount() override { return count; }
    void SetCell(Node& cell, int index) override { cell.SetName(std::to_string(index)); }

    int count = 10'000;
};

TEST_F(ScrollViewTest, AListKeepsOnlyTheCellsInView) {
    Show(R"(<RecyclableList name="list" size="640 500" columns="3" spacing="10" padding="10 20">
              <Node name="content"/><Node name="prototype" size="90"/>
            </RecyclableList>)");
    auto& list = Get<RecyclableList>("list");
    auto numbers = std::make_unique<Numbers>();
    list.Initialize(numbers.get());
    // 640 less 20 of padding and two gaps of 10 leaves 600, or 200 a cell. Item 5 is the third
    // cell of the second row, so its middle is 530 from the list's left edge at 220, thus at 750.
    EXPECT_NEAR(list.CellOf(5)->Size().x, 200, 0.01f);
    EXPECT_NEAR(Distance(Finger::At(*list.CellOf(5)), Middle + Vec2{210, 85}), 0, 0.01f);

    list.ScrollToItem(7000);
    EXPECT_EQ(list.CellOf(7000)->Name(), "7000");
    EXPECT_NEAR(Finger::At(*list.CellOf(7000)).y, Middle.y, 0.1f);
    EXPECT_EQ(list.CellOf(5), nullptr);
    // Rows come every 100 in a height of 500, so at most six of them, 18 cells, can be partly in
    // view.
    EXPECT_LE(list.Content().ChildCount(), 18);

    numbers->count = 2;
    list.Refresh();
    EXPECT_EQ(list.CellOf(1)->Name(), "1");
    // Spare cells may stay as children, but they are switched off.
    EXPECT_EQ(std::ranges::count_if(list.Content().Children(), &Node::IsActive), 2);

    numbers.reset();
    list.ReloadData();
    EXPECT_EQ(list.CellOf(0), nullptr) << "a source that is gone is not asked";
}

}  // namespace
}  // namespace Orvane
