/*
 * Checks where layout groups, fitters and safe-area panels put their nodes. Each test shows
 * markup, lets a frame or an explicit rebuild place the nodes, then compares sizes or boxes. Box
 * turns positions with y pointing up into rounded distances from the parent's top left corner.
 */
#include "engine/render/Text.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/InterfaceTest.h"

namespace Orvane {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    /// Left, top, width and height, from the top left corner of the parent.
    std::array<long, 4> Box(std::string_view name) const {
        const Node& node = Named(name);
        const Rect parent = node.Parent()->LocalRect();
        const Vec2 corner = node.LocalPosition() + Vec2{node.LocalRect().min.x, node.LocalRect().max.y};
        return {std::lround(corner.x - parent.min.x), std::lround(parent.max.y - corner.y), std::lround(node.Size().x),
                std::lround(node.Size().y)};
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    struct Case {
        std::string tag;
        std::string attributes;
        std::array<long, 4> last;
    };
    // In the first case three rows of 50 and two gaps of 10 make 170, which starts at 115 in a
    // height of 400, so the last row is at 235. With two columns, the lone third cell is centred
    // in its row: 250, not 200.
    for (const auto& [tag, attributes, last] : std::vector<Case>{
             {"VerticalLayout", R"(spacing="10")", {250, 235, 100, 50}},
             {"VerticalLayout", R"(align="top" stretch="true" padding="20 30")", {20, 130, 560, 50}},
             {"VerticalLayout", R"(align="bottom-right" reverse="true")", {500, 250, 100, 50}},
             {"HorizontalLayout", R"(expand="true" spacing="30")", {420, 175, 180, 50}},
             {"GridLayout", R"(cellSize="250 100" spacing="20" align="top-left")", {0, 120, 250, 100}},
             {"GridLayout", R"(cellSize="100" columns="2")", {250, 200, 100, 100}},
             {"GridLayout", R"(cellSize="300" rows="1" align="left")", {600, 50, 300, 300}},
         }) {
        // The inactive and the ignored child must take up no place. The last node's corner pivot
        // shows that its rectangle is what gets placed, not its pivot.
        Show(fmt::format(R"(<{0} size="600 400" {1}>
                              <Node size="100 50"/><Node size="100 50"/><Node size="999" active="false"/>
                              <LayoutElement ignore="true" size="999"/><Node name="last" size="100 50" pivot="0 1"/>
                            </{0}>)",
                         tag, attributes));
        EXPECT_EQ(Box("last"), last) << tag << ' ' << attributes;
    }
}

TEST_F(LayoutTest, NestedFittersFollowAWrappingTextInOnePass) {
    Show(R"(<VerticalLayout name="panel" size="500 0" padding="20" stretch="true">
              <with.ContentFitter/>
              <HorizontalLayout>
                <with.ContentFitter/>
                <Node size="100 10"/>
                <Text name="text" text="Short" wrap="true"><with.ContentFitter/><with.LayoutElement flex="1"/></Text>
              </HorizontalLayout>
              <Node name="footer" size="0 60"/>
            </VerticalLayout>)");
    // Width is settled before height: 500 less 40 of padding and 100 for the plain node leaves 360
    // for the text. The height is then the text, 40 of padding and the footer's 60.
    const float line = Named("text").Size().y;
    EXPECT_FLOAT_EQ(Named("text").Size().x, 360);
    EXPECT_FLOAT_EQ(Named("panel").Size().y, line + 100);

    Get<Text>("text").SetText("A good many more words than one line of that width can hold");
    Layout::Rebuild(Named("panel"));
    EXPECT_GT(Named("text").Size().y, line * 2);
    EXPECT_FLOAT_EQ(Named("panel").Size().y, Named("text").Size().y + 100);

    const float height = Named("panel").Size().y;
    Named("footer").SetActive(false);
    StepFrames();
    EXPECT_FLOAT_EQ(Named("panel").Size().y, height - 60);
}

TEST_F(LayoutTest, AChildCanBeAnimatedUntilItsPlaceChanges) {
    Show(
        R"(<VerticalLayout size="100" align="top"><Node name="a" size="100"/><Node name="b" size="100"/></VerticalLayout>)");
    // The group leaves a child alone while its computed place is unchanged, so the shift of 7
    // survives. Once a is gone, b's place becomes 0 and the shift is overwritten.
    Named("b").SetAnchoredPosition(Named("b").AnchoredPosition() - Vec2{0, 7});
    StepFrames();
    EXPECT_EQ(Box("b")[1], 107);
    Named("a").Destroy();
    StepFrames();
    EXPECT_EQ(Box("b")[1], 0);
}

TEST_F(LayoutTest, APanelShrinksIntoTheSafeArea) {
    SafeArea::SetScreenInsets({.top = 120, .bottom = 200});
    Show(R"(<SafeArea name="safe" anchor="fill"><FitToParent name="panel" size="1000 3000" gap="50"/></SafeArea>)");
    // 1920 less 120 and 200 is 1600. The panel keeps a gap of 50 on both sides, so 1500 for 3000
    // gives 0.5, less than the width would allow.
    EXPECT_EQ(Box("safe"), (std::array<long, 4>{0, 120, 1080, 1600}));
    EXPECT_NEAR(Named("panel").Scale().x, 0.5f, 0.001f);
}

}  // namespace
}  // namespace Orvane
