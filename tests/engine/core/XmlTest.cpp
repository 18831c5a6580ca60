/*
 * Checks that reading the root element alone keeps its attributes, drops its children and still
 * reports faults further down.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Xml.h"

namespace Orvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(XmlTest, TheRootAloneKeepsItsAttributesAndStillChecksTheWholeFile) {
    const XmlElement root = XmlElement::ParseRoot(R"(<svg width="4" height="2"><g><rect/></g></svg>)", "a.svg");
    EXPECT_EQ(root.tag, "svg");
    EXPECT_EQ(root.Get("width"), "4");
    EXPECT_TRUE(root.children.empty());

    // The g element is never closed. The error lies below the root, yet parsing fails with the
    // name of the file.
    EXPECT_THAT([] { XmlElement::ParseRoot("<svg width=\"4\">\n<g>\n</svg>", "b.svg"); },
                ThrowsMessage<AssetError>(HasSubstr("b.svg:")));
}

}  // namespace
}  // namespace Orvane
