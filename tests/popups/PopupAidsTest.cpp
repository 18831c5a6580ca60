/*
 * Checks two popup helpers on real nodes: one rewrites or hides a star text, the other switches
 * between a text and an icon for hearts. Each case builds a small node, steps a few frames so the
 * components can do their work, then reads the outcome back from the nodes.
 */
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "popups/PopupItemAids.h"
#include "popups/PopupTextAids.h"
#include "services/items/Buffs.h"
#include "support/services/PlayerTest.h"

namespace Orvane::UI {
namespace {

using PopupAidsTest = PlayerTest;

TEST_F(PopupAidsTest, ABoxStarTextLosesItsPlusAndHidesWhereItHasAOne) {
    const struct {
        const char* text;
        // Null means the node must end up inactive. "+10" is hidden just as "+1" is, so the digit
        // 1 counts here and not the value.
        const char* shown;
    } cases[] = {{"+3", "3"}, {"+1", nullptr}, {"+10", nullptr}, {"+2+", "2"}};
    for (const auto& c : cases) {
        Node& node = Node::Create("stars");
        node.Add<Text>().SetText(c.text);
        node.Add<BoxStarText>();
        StepFrames(3);
        EXPECT_EQ(node.IsActive(), c.shown != nullptr) << c.text;
        if (c.shown) EXPECT_EQ(node.Get<Text>().GetText(), c.shown);
    }
}

TEST_F(PopupAidsTest, TheHeartsShowTheirIconOnlyWhileTheyAreUnlimited) {
    const auto showsIcon = [] {
        Node& node = Node::Create("hearts");
        auto& stat = node.Add<HeartStat>();
        stat.objTxt = &Node::Create("text", &node);
        stat.objIcon = &Node::Create("icon", &node);
        StepFrames(2);
        // Exactly one of the two nodes may be active, so the state of the icon alone is enough to
        // return.
        EXPECT_NE(stat.objTxt->IsActive(), stat.objIcon->IsActive());
        return stat.objIcon->IsActive();
    };
    EXPECT_FALSE(showsIcon());
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 1);
    EXPECT_TRUE(showsIcon());
    // Two seconds outlast the buff of one second, and a newly built node must then show the text
    // again.
    StepSeconds(2);
    EXPECT_FALSE(showsIcon()) << "a buff that ended a second ago";
}

}  // namespace
}  // namespace Orvane::UI
