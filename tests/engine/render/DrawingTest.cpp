#include <bit>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {

// The test library finds this by the argument's namespace, so it has to stand beside Pixel in
// Orvane and not in the unnamed namespace below.
static void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

/// A black screen of 100 x 100 pixels, one to a world unit, round the origin.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // A red square with a blue middle, each third 10 wide. The border of 10 marks the parts
        // that nine-slicing keeps at their size.
        WriteAsset("art/test/test_frame.svg", R"(<svg width="30" height="30" data-border="10">
            <rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)");
        // The width is not a number, so this picture cannot be made.
        WriteAsset("art/test/test_broken.svg", R"(<svg width="wide" height="3"/>)");
        Screen::SetSize({100, 100});
        Make(R"(<Camera orthographicSize="50" background="#000000"/>)");
    }

    static Node& Make(std::string_view xml) { return Template::Parse(xml).Instantiate(); }
    // World coordinates have y going up and pixel rows go down, so the origin is the lower left
    // corner of pixel (50, 49). Each call renders the scene anew.
    static Pixel At(int x, int y) { return Screenshot::Take().At(50 + x, 49 - y); }
};

TEST_F(DrawingTest, CanvasCoversTheViewOnEveryScreenAndFollowsTheCamera) {
    const Node& canvas = Make("<Canvas/>");
    Camera::Main()->SetOrthographicSize(125);
    Camera::Main()->SetPosition({0, 17});
    // The canvas keeps at least 1080 x 1920 units in view and grows along the other side: 1536 x
    // 2048 has the scale 2048 / 1920, which makes the width 1440.
    for (const auto& [screen, units] : {std::pair<Vec2, Vec2>{{540, 960}, {1080, 1920}},
                                        {{1080, 2400}, {1080, 2400}},
                                        {{1536, 2048}, {1440, 1920}}}) {
        Screen::SetSize(screen);
        EXPECT_LT(Distance(canvas.Size(), units), 0.01f);
        EXPECT_LT(Distance(Camera::WorldToScreen(canvas.WorldRect().max), screen), 0.01f);
        EXPECT_LT(Distance(Camera::ScreenToWorld({}), canvas.WorldRect().min), 0.01f);
    }
}

TEST_F(DrawingTest, OrderIsLayerThenOrderThenHierarchy) {
    Make(R"(<Node>
        <Canvas name="canvas">
          <Canvas name="lifted" sortingLayer="Popup"><Image name="popup"/></Canvas>
          <Image name="first" sortingOrder="9"/><Image name="second"/><Image active="false"/>
        </Canvas>
        <SpriteRenderer name="block" sortingOrder="2"><Text name="number"/></SpriteRenderer>
        <SpriteRenderer name="ball" sortingOrder="1"/>
        <SpriteRenderer name="floor" sortingOrder="-5"/>
      </Node>)");
    DrawList list;
    std::vector<std::string> names;
    for (const DrawItem& item : list.Collect()) names.push_back(item.visual->GetNode().Name());
    // The popup layer comes last although it stands first in the hierarchy. Inside the canvas an
    // image's own sortingOrder of 9 does not put it behind its sibling, and the inactive image is
    // left out.
    EXPECT_THAT(names, ElementsAre("floor", "ball", "block", "number", "canvas", "first", "second", "lifted", "popup"));
}

TEST_F(DrawingTest, ClipsGroupsAndAdditiveLightCombine) {
    Make(R"(<Clip size="40 40"><CanvasGroup alpha="0.5"><CanvasGroup alpha="0.5">
        <Image size="80 80" color="#ff0000"/></CanvasGroup></CanvasGroup>
        <Image size="10 10" color="#0000ff" additive="true"/></Clip>)");
    // The two groups multiply to an alpha of 0.25, and a quarter of 255 rounds to 64.
    EXPECT_EQ(At(19, 19), (Pixel{64, 0, 0, 255}));
    // The clip is 40 wide round the origin, so pixel 19 is the last one inside.
    EXPECT_EQ(At(20, 19), Black);
    // Additive blue leaves the red beneath it as it was.
    EXPECT_EQ(At(0, 0), (Pixel{64, 0, 255, 255}));
}

TEST_F(DrawingTest, NineSliceKeepsItsBorderAndHasNoSeams) {
    Node& node = Make(R"(<Image sprite="test_frame" size="80 60"/>)");
    // The image runs from -40 to 40 and its border stays 10 wide, so the colour changes at x =
    // -30. Stretching the whole picture would move the change to about -13.
    EXPECT_EQ(At(-32, 0), Red);
    EXPECT_EQ(At(-28, 0), Blue);
    EXPECT_EQ(At(0, 22), Red);

    // Half transparent and turned, every inner pixel must still be covered exactly once.
    node.SetRotation(17);
    // Over black, one layer at half alpha gives 128. A gap between slices would be darker, and an
    // overlap brighter.
    node.Get<Image>().SetAlpha(0.5f);
    const Bitmap picture = Screenshot::Take();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Takes the pixel's centre into the node's own space and enlarges it by a hundredth,
            // which leaves out pixels at the very edge, where coverage is partial.
            if (!node.LocalRect().Contains(node.ToLocal({x - 49.5f, 49.5f - y}) * 1.01f)) continue;
            // Where red and blue blend at the border their shares still add up to one layer, so
            // the sum is compared.
            ASSERT_NEAR(picture.At(x, y).r + picture.At(x, y).b, 128, 3) << x << " " << y;
        }
    }
}

TEST_F(DrawingTest, FillsShowTheRightQuarters) {
    auto& image = Make(R"(<Image size="80 80"/>)").Get<Image>();
    // Quarters are numbered clockwise from the top right.
    for (const auto& [method, amount, expected] : {std::tuple{FillMethod::Left, 0.5f, "34"},
                                                   {FillMethod::Right, 0.5f, "12"},
                                                   {FillMethod::Bottom, 0.5f, "23"},
                                                   {FillMethod::Top, 0.5f, "14"},
                                                   {FillMethod::Clockwise, 0.25f, "1"},
                                                   {FillMethod::Clockwise, 0.75f, "123"},
                                                   {FillMethod::CounterClockwise, 0.5f, "34"},
                                                   {FillMethod::Clockwise, 0.f, ""}}) {
        image.fillMethod = method;
        image.fillAmount = amount;
        std::string shown;
        // One sample in the middle of each quarter is enough, since the amounts are whole
        // quarters. Clockwise filling begins at the top, so a quarter of it shows the top right
        // alone.
        for (const auto& [name, x, y] : {std::tuple{'1', 20, 20}, {'2', 20, -20}, {'3', -20, -20}, {'4', -20, 20}})
            if (At(x, y) == White) shown += name;
        EXPECT_EQ(shown, expected) << EnumName(method) << " " << amount;
    }
}

TEST_F(DrawingTest, BadArtIsReportedByName) {
    // A name without a picture fails as soon as the node is made, whereas a picture that cannot be
    // read fails when it is drawn.
    EXPECT_THAT([] { Make(R"(<Image sprite="test_absent"/>)"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("test_absent")));
    Make(R"(<Image sprite="test_broken" size="50 50"/>)");
    EXPECT_EQ(At(0, 0), Black);
    // Drawing again must not report the fault a second time: the list below holds one entry.
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("test_broken.svg")));
}

TEST_F(DrawingTest, ABoardOfSpritesNumbersAndGlowsIsOneBatch) {
    // Each sprite brings an outlined text, an additive image and a line, so a batch broken by any
    // of these kinds would show in the count.
    for (int i = 0; i < 20; ++i)
        Make(
            fmt::format(R"(<SpriteRenderer sprite="test_frame" pos="{0} 0"><Text text="{0}" fontSize="4" outline="red"/>
            <Image size="2 2" additive="true"/><LineRenderer points="0 0, 9 9"/></SpriteRenderer>)",
                        i));
    EXPECT_EQ(Renderer::Get().BuildFrame().batches.size(), 1u);
}

TEST_F(DrawingTest, AFramesNewPicturesAreRasterisedSideBySideEachIntoItsOwnPlace) {
    // Sizes that round to whole pixels either way, and a broken picture among them.
    const std::vector<std::string> colours{"#ff0000", "#00ff00", "#0000ff", "#ffffff", "#ffff00", "#00ffff"};
    for (std::size_t i = 0; i < colours.size(); ++i)
        WriteAsset(fmt::format("art/test/test_tile_{}.svg", i),
                   fmt::format(R"(<svg width="{}" height="7"><rect width="100" height="100" fill="{}"/></svg>)",
                               5 + i * 0.3, colours[i]));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Images of 13 units stand 16 apart, which leaves black gaps that keep neighbours out of
        // each other's samples.
        Make(fmt::format(R"(<Image sprite="test_tile_{}" size="13 13" pos="{} 0"/>)", i, -40 + 16 * int(i)));
    }
    Make(R"(<Image sprite="test_broken" size="13 13" pos="0 -30"/>)");
    SpriteLibrary::Get().SetFrameBudget(1);
    // One picture serves all checks. At would render again for each pixel and so hide what the
    // first frame got wrong.
    const Bitmap shot = Screenshot::Take();
    // Each fills its image to the edges: a raster of another size than its place would leave a rim.
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (const auto& [x, y] : {std::pair{0, 0}, {-5, -5}, {5, 5}, {-5, 5}, {5, -5}}) {
            const Pixel pixel = shot.At(50 - 40 + 16 * static_cast<int>(i) + x, 49 - y);
            EXPECT_EQ(fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b), colours[i]) << i;
        }
    // The broken picture's place, at y = -30, stays empty without spoiling the others.
    EXPECT_EQ(shot.At(50, 79), Black);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("test_broken.svg")));
}

TEST_F(DrawingTest, AnOverfullAtlasIsEmptiedAndRefills) {
    Make(R"(<Image sprite="test_frame"/>)");
    ASSERT_EQ(At(0, 0), Blue);
    // Nine pictures of this size need more room than the eight pages of 2048 a side that the
    // budget allows.
    for (int i = 0; i < 9; ++i) Atlas::Get().Add(Bitmap(2000, 2000));
    // The atlas has been emptied by now, so the frame picture has to be rasterised again to show
    // its blue middle.
    EXPECT_EQ(At(0, 0), Blue);
    EXPECT_EQ(Atlas::Get().Pages().size(), 1u);
}

TEST_F(DrawingTest, ALargePictureHasAPageOfItsOwnWithSidesOfPowersOfTwoAndEveryPageItsWhiteCorner) {
    // The title's, a small one between, and one that leaves no room beside it for the white corner.
    Atlas& atlas = Atlas::Get();
    const std::vector<std::pair<int, int>> sizes{{620, 600}, {1080, 700}, {1024, 1024}, {3, 2},      {960, 330},
                                                 {566, 113}, {490, 590},  {2044, 2044}, {1022, 1022}};
    std::vector<AtlasRegion> regions;
    regions.reserve(sizes.size());
    for (const auto& [width, height] : sizes) regions.push_back(atlas.Add(Bitmap(width, height, Red)));
    // Eight of the pictures have a side above 512 and get a page each. The 3 x 2 one goes to the
    // shared first page.
    ASSERT_EQ(atlas.Pages().size(), 9u);
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const auto [width, height] = sizes[index];
        const Atlas::Page& page = atlas.Pages()[regions[index].page];
        const PixelRect place = atlas.Place(regions[index]);
        EXPECT_EQ(place.Width(), width) << index;
        EXPECT_EQ(place.Height(), height) << index;
        // Checking two opposite corners shows that the picture landed in its place unshifted.
        EXPECT_EQ(page.bitmap.At(place.left, place.top), Red) << index;
        EXPECT_EQ(page.bitmap.At(place.right - 1, place.bottom - 1), Red) << index;
        if (width <= 512 && height <= 512) continue;
        EXPECT_TRUE(std::has_single_bit(unsigned(page.width)) && std::has_single_bit(unsigned(page.height))) << index;
        // The smallest power of two that holds n is less than 2n: a width of 1080 needs 1082 with
        // its rim and gets 2048, which is below 2164.
        EXPECT_LT(page.width, 2 * (width + 2)) << "no more than it needs";
        EXPECT_LT(page.height, 2 * (height + 4)) << "no more than it needs";
    }
    // Where plain colours sample each page, between the two pixels nearest on either side.
    for (const Atlas::Page& page : atlas.Pages()) {
        const int x = static_cast<int>(Atlas::WhiteUv.x * page.width - 0.5f);
        const int y = static_cast<int>(Atlas::WhiteUv.y * page.height - 0.5f);
        // Smooth sampling blends these four pixels, so a single one that is not white would tint
        // plain colours. The index is held inside the page at its edge.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            EXPECT_EQ(page.bitmap.At(std::min(x + dx, page.width - 1), std::min(y + dy, page.height - 1)), White)
                << page.width << " x " << page.height;
    }
}

TEST_F(DrawingTest, APageForSmallPicturesIsAddedAheadOnceTheLastIsNearlyFullButNeverPastTheBudget) {
    Atlas& atlas = Atlas::Get();
    EXPECT_FALSE(atlas.AddPageAhead());
    // On the first page, of 2048 pixels a side, six to a shelf of 339 pixels: only the sixth shelf reaches the page's
    // last sixteenth.
    ASSERT_EQ(atlas.Pages()[0].width, Atlas::FirstPageSize);
    const auto addSmall = [&atlas](int count) {
        for (int i = 0; i < count; ++i) atlas.Add(Bitmap(300, 300));
    };
    // Thirty pictures fill five shelves, up to row 1695. The last sixteenth starts at row 1920,
    // which the sixth shelf reaches with the next picture.
    addSmall(30);
    EXPECT_FALSE(atlas.AddPageAhead());
    addSmall(1);
    EXPECT_TRUE(atlas.AddPageAhead());
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[1].width, Atlas::PageSize) << "a page made later costs a frame little";
    EXPECT_FALSE(atlas.AddPageAhead()) << "the page ahead is empty";
    // The first page is filled before the one ahead is taken, and then no other is made.
    addSmall(5);
    EXPECT_TRUE(atlas.Pages()[1].shelves.empty());
    // The first page holds 36 of these pictures, so the 37th is the first to go to the page made
    // ahead.
    EXPECT_EQ(atlas.Add(Bitmap(300, 300)).page, 1);
    EXPECT_EQ(atlas.Pages().size(), 2u);

    // Up to the budget of 8 pages of 2048 pixels a side, with less room left than a page ahead needs.
    addSmall(8);
    const auto pixels = [&atlas] {
        std::size_t all = 0;
        for (const Atlas::Page& page : atlas.Pages()) all += std::size_t(page.width) * std::size_t(page.height);
        return all;
    };
    // The loop below stops once one more page of PageSize would exceed the budget. Its pictures of
    // 1000 x 1000 take a page of 1024 x 1024 each, so the total grows in small steps and does not
    // jump past the limit.
    const std::size_t budget = std::size_t{8} * 2048 * 2048, page = std::size_t{Atlas::PageSize} * Atlas::PageSize;
    while (pixels() + page <= budget) atlas.Add(Bitmap(1000, 1000));
    ASSERT_LE(pixels(), budget);
    const std::size_t pages = atlas.Pages().size();
    EXPECT_FALSE(atlas.AddPageAhead()) << "a page ahead would empty the atlas";
    // Trimming must keep the pages, as the atlas is still within its budget.
    atlas.Trim();
    EXPECT_EQ(atlas.Pages().size(), pages);
}

TEST_F(DrawingTest, WhereTheDeviceHoldsThePixelsTheAtlasHandsThemOverOnce) {
    Atlas& atlas = Atlas::Get();
    atlas.SetDeviceHoldsPixels(true);
    const AtlasRegion region = atlas.Add(Bitmap(3, 2, Red));
    const Atlas::Page& page = atlas.Pages()[region.page];
    // The page keeps no pixels of its own. They wait as patches: first the white corner, then the
    // picture.
    EXPECT_TRUE(page.bitmap.pixels.empty());
    ASSERT_EQ(page.patches.size(), 2u);
    EXPECT_EQ(page.patches[0].pixels.At(1, 1), White) << "the corner that plain colours use";
    const Atlas::Patch& patch = page.patches[1];
    // The patch has a rim of one pixel round the picture, so 3 pixels become 5, and the rim
    // repeats the picture's edge colour.
    EXPECT_EQ(patch.place.left + 1, atlas.Place(region).left);
    EXPECT_EQ(patch.pixels.width, 5);
    EXPECT_EQ(patch.pixels.At(0, 0), Red) << "the rim";

    const int generation = atlas.Generation();
    atlas.SetDeviceHoldsPixels(false);
    // The change starts the atlas afresh: the generation moves on, and the first page has a bitmap
    // again with its white corner in place.
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.Pages()[0].bitmap.At(Atlas::FirstPageSize - 1, Atlas::FirstPageSize - 1), White);
}

TEST_F(DrawingTest, SoftArtIsRasterisedNoLargerThanItAsks) {
    WriteAsset("art/test/test_soft.svg", R"(<svg width="30" height="30" data-largest="64"><circle r="15"/></svg>)");
    Make(R"(<Image sprite="test_soft" size="100 100"/>)");
    // At scale 40 the picture would be about 1200 pixels wide, but the file's data-largest holds
    // it to 64. The frame picture, which has no such limit, gets the full size.
    const AtlasRegion region = SpriteLibrary::Region(Sprite::Get("test_soft"), 40, false);
    EXPECT_NEAR(Atlas::Get().Place(region).Width(), 64, 1);
    EXPECT_GT(Atlas::Get().Place(SpriteLibrary::Region(Sprite::Get("test_frame"), 40, false)).Width(), 1200);
}

TEST_F(DrawingTest, WithinABudgetArtIsDrawnRoughFirstAndSharpSoonAfter) {
    const auto side = [](float scale) {
        return static_cast<float>(
            Atlas::Get().Place(SpriteLibrary::Region(Sprite::Get("test_frame"), scale, false)).Width());
    };
    // No budget is set yet, so both are made sharp at once and serve as the measure for the rest.
    const float small = side(1), large = side(20);
    SpriteLibrary::Get().SetFrameBudget(0);
    EXPECT_NEAR(side(1.5f), side(1), 1) << "a raster of another size will do, with no time left";
    // Without this, the rasters made above would stand in and no rough one would be made.
    Atlas::Get().Clear();
    EXPECT_NEAR(side(1), small / 4, 1) << "a small picture, with no time left";
    EXPECT_NEAR(side(20), large / 4, 1) << "a large one, while a worker makes it";

    SpriteLibrary::Get().SetFrameBudget(1);
    // The worker runs in real time, so the loop sleeps between frames and gives up after about a
    // second.
    for (int frame = 0; frame < 200 && side(20) < large; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        StepFrames();
    }
    EXPECT_EQ(side(20), large);
    EXPECT_EQ(side(1), small);
}

TEST_F(DrawingTest, ALargePictureOnItsWayToTheDeviceLeavesTheRoughOneDrawn) {
    Atlas& atlas = Atlas::Get();
    atlas.SetDeviceHoldsPixels(true);
    const auto region = [](float scale) { return SpriteLibrary::Region(Sprite::Get("test_frame"), scale, false); };
    SpriteLibrary::Get().SetFrameBudget(0);
    region(1);
    // With no time left this is the rough picture, whose page and place are the reference for the
    // checks below.
    const AtlasRegion rough = region(20);
    // True once a finished raster waits in some page to be sent to the device piece by piece.
    const auto inSlices = [&atlas] {
        return std::ranges::any_of(atlas.Pages(), [](const Atlas::Page& page) {
            return std::ranges::any_of(page.patches, &Atlas::Patch::inSlices);
        });
    };
    // The worker's raster joins the others, and until the device has it the rough one is still what is drawn.
    SpriteLibrary::Get().SetFrameBudget(1);
    for (int frame = 0; frame < 200 && !inSlices(); ++frame) {
        const AtlasRegion drawn = region(20);
        EXPECT_EQ(drawn.page, rough.page);
        EXPECT_EQ(atlas.Place(drawn), atlas.Place(rough));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The sharp raster is now in the atlas, but nothing in this test uploads it, so the rough one
    // must still be the answer.
    ASSERT_TRUE(inSlices());
    const AtlasRegion drawn = region(20);
    EXPECT_EQ(drawn.page, rough.page);
    EXPECT_EQ(atlas.Place(drawn), atlas.Place(rough));
}

TEST_F(DrawingTest, WithinABudgetAnOutlinedGlyphIsDrawnRoughFirstAndSharpOnceAFrameHasTheTime) {
    Fonts& fonts = Fonts::Get();
    const Glyph glyph = fonts.Find(U'8', Font::Latin, true);
    // The height in the atlas tells which raster was handed out.
    const auto side = [&](float outline) {
        return static_cast<float>(Atlas::Get().Place(fonts.Picture(glyph, 200, outline).region).Height());
    };
    // Both sizes are measured before the budget is set, and the atlas is then cleared so that
    // neither raster is left over.
    const float plain = side(0), outlined = side(0.1f);
    Atlas::Get().Clear();
    SpriteLibrary::Get().SetFrameBudget(0);
    EXPECT_EQ(side(0), plain) << "a glyph without an outline is cheap enough to make at once";
    EXPECT_NEAR(side(0.1f), outlined / 2, 2) << "half its size, with no time left";
    // A new frame alone is not enough: the budget is still zero, so the glyph stays rough.
    StepFrames();
    EXPECT_NEAR(side(0.1f), outlined / 2, 2) << "nor in the next frame";
    const Rect rough = fonts.Picture(glyph, 200, 0.1f).rect;

    SpriteLibrary::Get().SetFrameBudget(1);
    StepFrames();
    EXPECT_EQ(side(0.1f), outlined);
    const Rect sharp = fonts.Picture(glyph, 200, 0.1f).rect;
    // The rough and the sharp raster differ in pixels but must cover the same rectangle, or the
    // glyph would jump when one replaces the other.
    EXPECT_LT(Distance(rough.min, sharp.min) + Distance(rough.max, sharp.max), 0.05f) << "drawn in the same place";
}

TEST_F(DrawingTest, WithinABudgetAGlyphOfANearbySizeStandsInUntilAFrameHasTheTime) {
    Fonts& fonts = Fonts::Get();
    const Glyph glyph = fonts.Find(U'8', Font::Latin, true);
    const auto height = [&](float pixels) {
        return Atlas::Get().Place(fonts.Picture(glyph, pixels, 0).region).Height();
    };
    const int small = height(100), large = height(150);
    ASSERT_GT(large, small);
    // Forgets both sizes. The order of the next two calls matters: the first has nothing to stand
    // in for it and is made, and the second then borrows it.
    Atlas::Get().Clear();
    SpriteLibrary::Get().SetFrameBudget(0);
    EXPECT_EQ(height(100), small) << "with none nearby, it is made at once";
    EXPECT_EQ(height(150), small) << "with no time left";
    const Rect near = fonts.Picture(glyph, 150, 0).rect;
    StepFrames();
    EXPECT_EQ(height(150), small) << "nor in the next frame";

    SpriteLibrary::Get().SetFrameBudget(1);
    // The new frame has time, so the next request makes the glyph in its own size.
    StepFrames();
    EXPECT_EQ(height(150), large);
    const Rect sharp = fonts.Picture(glyph, 150, 0).rect;
    // The borrowed raster was already drawn at the size of 150, so its rectangle hardly changes.
    EXPECT_LT(Distance(near.min, sharp.min) + Distance(near.max, sharp.max), 0.05f) << "drawn in the same place";
}

TEST_F(DrawingTest, ALargePictureReachesTheDeviceInSlicesWhileARoughOneStandsIn) {
    Atlas& atlas = Atlas::Get();
    atlas.SetDeviceHoldsPixels(true);
    // One frame's uploads, as the device gets them.
    const auto upload = [&atlas](long slicePixels) {
        std::vector<PixelRect> places;
        for (Atlas::Page& page : atlas.Pages())
            atlas.Upload(page, slicePixels,
                         [&](const PixelRect& place, const Pixel*, int) { places.push_back(place); });
        return places;
    };
    // With its rim this picture takes 600 x 502 pixels.
    const AtlasRegion large = atlas.Add(Bitmap(598, 500, Red), true);
    const AtlasRegion small = atlas.Add(Bitmap(3, 2, Red));
    EXPECT_FALSE(atlas.IsOnDevice(large));
    EXPECT_TRUE(atlas.IsOnDevice(small)) << "pictures not added in slices are drawn in the frame that makes them";
    int rows = 0;
    // 600 * 200 pixels are 200 rows a frame, so 502 rows take three frames: 200, 200 and 102. The
    // two frames left over would show rows being sent again.
    for (int frame = 0; frame < 5; ++frame)
        for (const PixelRect& place : upload(600 * 200))
            if (place.Width() == 600) {
                EXPECT_EQ(place.top, rows) << "in order, each row once";
                rows = place.bottom;
            }
    EXPECT_EQ(rows, 502);
    EXPECT_TRUE(atlas.IsOnDevice(large));

    // The art library draws something else until the whole of a raster that a worker made is on the device.
    const auto side = [](float scale) {
        return static_cast<float>(
            Atlas::Get().Place(SpriteLibrary::Region(Sprite::Get("test_frame"), scale, false)).Width());
    };
    SpriteLibrary::Get().SetFrameBudget(1);
    // The worker has only just been asked, so this is the rough raster.
    const float rough = side(20);
    // Rows that the device still lacks of the first picture being sent in slices, or 0 if there is
    // none.
    const auto waitingRows = [&atlas] {
        for (const Atlas::Page& page : atlas.Pages())
            for (const Atlas::Patch& patch : page.patches)
                if (patch.inSlices) return patch.place.Height() - patch.rowsUploaded;
        return 0;
    };
    for (int frame = 0; frame < 200 && waitingRows() == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        StepFrames();
        EXPECT_EQ(side(20), rough);
    }
    ASSERT_GT(waitingRows(), 0) << "the worker has finished";
    // Asks for the picture before each upload, so a half-sent raster that was handed out too early
    // would show here.
    for (int frame = 0; waitingRows() > 0; ++frame) {
        EXPECT_EQ(side(20), rough) << frame;
        upload(64 * 1024);
        StepFrames();
    }
    // The rough raster had a quarter of the full size, as long as the device lacked the rest.
    EXPECT_NEAR(side(20), rough * 4, 4);
}

TEST_F(DrawingTest, RedrawnLayersCanShowACopyOfTheFrame) {
    Make(R"(<Node><Image size="80 80" color="#ffffff"/>
        <Image size="20 20" screenTexture="copy" color="#ff0000" sortingLayer="Effect"/></Node>)");
    // Nothing has made the copy yet, so the red image does not show.
    EXPECT_EQ(At(0, 0), White);
    const ScopedConnection hook = Renderer::Get().onSceneDrawn.Connect([](FramePasses& passes) {
        // The copy has to come first, because the redrawn layer reads it. It holds the white
        // frame, which the image's colour turns red.
        passes.CopyFrame("copy");
        passes.Redraw(std::array{SortingLayer::Effect});
    });
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(30, 0), White);
}

TEST_F(DrawingTest, ATrailFollowsRoundCornersAndDiesAway) {
    Node& ball = Make(R"(<TrailRenderer time="0.5" width="6" endWidth="6" endColor="white" pos="-40 0"/>)");
    for (int frame = 0; frame < 40; ++frame) {
        // 25 frames go right, from x = -40 to 10, and 15 go up to y = 30. Half a second of trail
        // is 30 frames or 60 units: the whole upward part and the last 30 units before the corner,
        // back to x = -20.
        ball.SetLocalPosition(ball.LocalPosition() + (frame < 25 ? Vec2{2, 0} : Vec2{0, 2}));
        StepFrames();
    }
    EXPECT_EQ(At(10, 15), White);
    EXPECT_EQ(At(-10, 0), White);
    EXPECT_EQ(At(-5, 15), Black) << "cuts the corner";
    EXPECT_EQ(At(-28, 0), Black) << "too long";
    // Longer than the trail's lifetime, so nothing is left even close to the ball, which has
    // stopped at y = 30.
    StepSeconds(0.6f);
    EXPECT_EQ(At(10, 25), Black);
}

TEST_F(DrawingTest, ABurstTakesTheColourOfItsFrameFliesAndLeavesTheGamesChanceAlone) {
    Random::Seed(7);
    auto& system = Make(R"(<ParticleSystem burst="5" speed="60" direction="0" startSize="10" lifetime="1"
                                           alphaOverLife="1"/>)")
                       .Get<ParticleSystem>();
    // Set after the system was made but before its first frame, and the burst must already have
    // this colour.
    system.color = {1, 0, 0};
    StepSeconds(0.5f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // After half a second at speed 60 the particles are at x = 30 and, being 10 wide, cover 25 to
    // 35.
    EXPECT_EQ(At(29, 0), Red);
    EXPECT_EQ(At(0, 0), Black);
    // Brings the time to 1.1 seconds, past the lifetime of 1.
    StepSeconds(0.6f);
    EXPECT_FALSE(system.IsPlaying());
    // The shared source must still give the first number of a fresh one with the same seed, which
    // shows that the burst drew nothing from it.
    EXPECT_EQ(Random::Source().Next(), RandomSource(7).Next());
}

TEST_F(DrawingTest, OnlyUnscaledStreamsRunWhileTimeStands) {
    const TimeStop stop;
    const Node& root = Make(R"(<ParticleSystem rate="30" loop="true" lifetime="9" playOnEnable="false">
        <ParticleSystem rate="30" loop="true" lifetime="9" playOnEnable="false" unscaled="true"/></ParticleSystem>)");
    // Playing the parent also starts the child, which does not start by itself.
    root.Get<ParticleSystem>().Play();
    StepSeconds(2);
    EXPECT_EQ(root.Get<ParticleSystem>().ParticleCount(), 0);
    // 30 a second for two seconds makes 60, and with a lifetime of 9 none has died yet.
    EXPECT_NEAR(root.Child(0).Get<ParticleSystem>().ParticleCount(), 60, 1);
}

TEST_F(DrawingTest, AScreenshotThatCannotBeSavedIsAnError) {
    Screenshot::SavePng(TempFolder() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(TempFolder() / "shot.png"), 0u);
    // The folder does not exist, and the failed write has to be thrown, not passed over in
    // silence.
    EXPECT_THROW(Screenshot::SavePng(TempFolder() / "absent" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace Orvane
