/*
 * Loads small CSV texts from memory into sets of tables and checks the bound references, the hooks
 * and the error messages. A set type lists its containers, and each row type names the table it is
 * read from. A field whose name ends in "Ref" is bound from the field with the same name without
 * that ending. Reading comes first, then binding, then the PostLoad hooks and last the Validate
 * hooks; errors in reading or binding keep the hooks from running. The fixture loads Shop through
 * LoadTableSet, while other tests use DataService, which remembers its first outcome.
 */
#include <gmock/gmock.h>

#include "foundation/tables/DataService.h"
#include "foundation/tables/InMemoryDataLoader.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// No text is supplied for this type: its container is filled with the rows of the tables whose
// types derive from it, here toys and food.
struct ThingData : AbstractRow<ThingData> {
    ORVANE_DESCRIBE(ThingData, Id, StringId)
};

// GroupId lets one key stand for several rows: "round" names both ball and hoop.
struct ToyData : ThingData, IGroupingData {
    ORVANE_DESCRIBE(ToyData, Id, StringId, GroupId)
};

// Its table is called "Food", so "Data" is dropped from both ends of the type name.
struct DataFoodData : ThingData {
    ORVANE_DESCRIBE(DataFoodData, Id, StringId)
};

// A pair inside a nested value is bound as well. The target type is abstract, so the key may name
// a row of any table derived from ThingData.
struct Slot {
    std::string Thing;
    const ThingData* ThingRef = nullptr;
    ORVANE_DESCRIBE(Slot, Thing, ThingRef)
};

// The row hooks take the set, and the set holds the rows, so the hooks are declared here and
// defined after Shop is complete.
struct Shop;

// Covers the ways to bind: a list of keys gives one row for each key, the single key in Set gives
// every row of that group, and each Slot binds its own pair.
struct OfferData : ITableData {
    std::vector<std::string> Toys;
    std::vector<const ToyData*> ToysRef;
    std::string Set;
    std::vector<const ToyData*> SetRef;
    std::vector<Slot> Slots;
    ORVANE_DESCRIBE(OfferData, Id, StringId, Toys, ToysRef, Set, SetRef, Slots)

    DataLoadResult PostLoad(Shop& shop);
    DataLoadResult Validate(Shop& shop) const;
};

struct Shop {
    DataContainer<OfferData> Offers;
    DataContainer<ThingData> Things;
    DataContainer<ToyData> Toys;
    DataContainer<DataFoodData> Food;
    // Stays empty after a load, although the Toy table has rows.
    IgnoreLoadDataContainer<ToyData> Ignored;
    ORVANE_DESCRIBE(Shop, Offers, Things, Toys, Food, Ignored)

    DataLoadResult PostLoad() { return Note("set post-load"); }
    DataLoadResult Validate() { return Note("set validate"); }
    // The hooks of the set and of its rows all report here, so steps holds one common order of
    // calls. It returns success so that a hook can return it directly.
    DataLoadResult Note(std::string step) {
        steps.push_back(std::move(step));
        return DataLoadResult::Success();
    }

    std::vector<std::string> steps;
};

// The data picks the outcome. A row called "throws" throws before it is noted, and a negative Id
// fails after it is noted. An empty failure text counts as success, so a row with Id 1 passes.
DataLoadResult OfferData::PostLoad(Shop& shop) {
    if (StringId == "throws") throw std::runtime_error("hook threw");
    shop.Note("post-load " + StringId);
    return DataLoadResult::Fail(Id < 0 ? "negative" : "");
}

DataLoadResult OfferData::Validate(Shop& shop) const {
    return shop.Note("validate " + StringId);
}

// Each pair is wrong in its own way: LoneRef has no source field, Number is not a text key, and
// Many holds several keys for a single pointer.
struct MalformedData : ITableData {
    const ToyData* LoneRef = nullptr;
    int Number = 0;
    const ToyData* NumberRef = nullptr;
    std::vector<std::string> Many;
    const ToyData* ManyRef = nullptr;
    ORVANE_DESCRIBE(MalformedData, Id, StringId, LoneRef, Number, NumberRef, Many, ManyRef)
};

struct MalformedSet {
    DataContainer<MalformedData> Rows;
    ORVANE_DESCRIBE(MalformedSet, Rows)
};

struct BrickData : AbstractRow<BrickData>, IGroupingData {
    ORVANE_DESCRIBE(BrickData, Id, StringId, GroupId)
};

struct RedData : BrickData {
    ORVANE_DESCRIBE(RedData, Id, StringId, GroupId)
};

struct BlueData : BrickData {
    ORVANE_DESCRIBE(BlueData, Id, StringId, GroupId)
};

// Red comes before Blue, so in a clash inside Bricks the blue table is the one reported.
struct Wall {
    DataContainer<RedData> Red;
    DataContainer<BlueData> Blue;
    DataContainer<BrickData> Bricks;
    ORVANE_DESCRIBE(Wall, Red, Blue, Bricks)
};

/// A row of a row type that has a table of its own.
struct DarkRedData : RedData {
    ORVANE_DESCRIBE(DarkRedData, Id, StringId, GroupId)
};

struct DarkWall {
    DataContainer<RedData> Red;
    DataContainer<DarkRedData> DarkRed;
    DataContainer<BrickData> Bricks;
    ORVANE_DESCRIBE(DarkWall, Red, DarkRed, Bricks)
};

class DataServiceTest : public EngineTest {
protected:
    // A repeated column adds an element to a list, so Toys takes two keys and the two Thing
    // columns make two Slots. Each row therefore has seven cells. The "-" line fills the place of
    // the notes row, which is not read as data.
    void SetOffers(const std::string& rows) { texts["Offer"] = "Id,StringId,Toys,Toys,Set,Thing,Thing\n-\n" + rows; }
    auto Loader() const { return std::make_shared<InMemoryDataLoader>(texts); }

    /// Loads a new shop past the service's cache, so that a failed one can be looked at.
    std::string LoadErrors() {
        const TableSet set = TableSet::Create<Shop>();
        // Taken before the load, so the tables and steps can be examined even when loading fails.
        shop = std::static_pointer_cast<Shop>(set.dataCenter);
        const LoadResult result = LoadTableSet(set, Loader()).Result();
        EXPECT_EQ(result.Success, result.ErrorMessage.empty());
        return result.ErrorMessage;
    }

    // There is no Offer table until SetOffers is called, so a load without it fails. The toy Ids
    // are out of order to show that rows keep the order of the text.
    InMemoryDataLoader::ContentMap texts{{"Toy", "Id,StringId,GroupId\n-\n7,ball,round\n3,cube,\n5,hoop,round"},
                                         {"Food", "Id,StringId\n-\n1,cake"}};
    std::shared_ptr<Shop> shop;
};

TEST_F(DataServiceTest, LoadsTablesBindsReferencesAndRunsHooksInOrder) {
    SetOffers("1,a,hoop,cube,round,cake,ball\n2,b,,,,,");
    ASSERT_EQ(LoadErrors(), "");

    std::vector<int> ids;
    for (const ThingData& thing : shop->Things.Values()) ids.push_back(thing.Id);
    // The toys come first in the order of their text, then the food.
    EXPECT_THAT(ids, ElementsAre(7, 3, 5, 1));
    EXPECT_EQ(shop->Ignored.Count(), 0);
    // Id 1 belongs to cake, which is food and so no toy. GetData answers null for an unknown key,
    // where At throws.
    EXPECT_EQ(shop->Toys.GetData(1), nullptr);
    EXPECT_THROW(shop->Toys.At("cake"), std::out_of_range);

    const auto toy = [&](std::string_view key) { return &shop->Toys.At(key); };
    const OfferData& offer = shop->Offers.At(1);
    EXPECT_THAT(offer.ToysRef, ElementsAre(toy("hoop"), toy("cube")));
    // Rows of a group come in table order, while ToysRef above follows the order of the keys.
    EXPECT_THAT(offer.SetRef, ElementsAre(toy("ball"), toy("hoop")));
    EXPECT_EQ(offer.Slots.at(0).ThingRef, &shop->Food.At(1));
    EXPECT_EQ(offer.Slots.at(1).ThingRef, toy("ball"));
    // An empty Set binds nothing, not even cube, whose GroupId is empty too.
    EXPECT_THAT(shop->Offers.At(2).SetRef, ElementsAre());
    EXPECT_THAT(shop->steps,
                ElementsAre("set post-load", "post-load a", "post-load b", "set validate", "validate a", "validate b"));
}

TEST_F(DataServiceTest, ReportsEveryTableThatCannotBeReadAndRunsNoHook) {
    // "ball" is unique within Food but is also a toy, so the clash appears only in the abstract
    // ThingData.
    texts["Food"] = "Id,StringId\n-\n1,ball";
    EXPECT_THAT(LoadErrors(), AllOf(StartsWith("TemplateLoaderError!.\nOfferData] \"Offer\" is not exists.\n"),
                                    HasSubstr("DataFoodData] duplicate key in ThingData. StringId:ball"),
                                    HasSubstr("\nduplicate key. StringId:ball\n")));
    // Id 1 and StringId b each occur twice, and one message names both.
    SetOffers("1,a,,,,,\n1,b,,,,,\n2,b,,,,,");
    EXPECT_THAT(LoadErrors(), HasSubstr("OfferData] duplicate key. Id:1, StringId:b"));
    EXPECT_THAT(shop->steps, ElementsAre());
}

TEST_F(DataServiceTest, ReportsEveryKeyThatNamesNoRow) {
    // "cake" exists, but as food, so a reference to toys must not accept it.
    SetOffers("1,a,kite,ball,square,soup,\n2,b,cake,,,,");
    EXPECT_THAT(LoadErrors(), AllOf(HasSubstr("OfferData.1.a] not found ToyData Array item. id:kite ("),
                                    HasSubstr("OfferData.1.a] not found ToyData group. group:square ("),
                                    HasSubstr("OfferData.1.a] not found ThingData. id:soup ("),
                                    HasSubstr("OfferData.2.b] not found ToyData Array item. id:cake (")));
    EXPECT_THAT(shop->steps, ElementsAre());
}

TEST_F(DataServiceTest, ReportsMalformedPairs) {
    // A header without rows is enough, because the pairs are judged by the types of their fields.
    texts["Malformed"] = "Id,StringId,Number,Many";
    EXPECT_THAT(DataService<MalformedSet>::LoadAll(Loader()).Result().ErrorMessage,
                AllOf(HasSubstr("MalformedData ReferenceBuild] not found reference source!. LoneRef"),
                      HasSubstr("unknown source type!. source:Number Int32. target:NumberRef ToyData"),
                      HasSubstr("unknown reference pair!. source:Many String, target:ManyRef ToyData")));
}

TEST_F(DataServiceTest, AFailedHookEndsTheLoadAfterItsPhaseAndAThrowingOneAtOnce) {
    // Row -1 fails, yet row 2 still runs, because a phase goes on after a failure. Row 3 throws
    // and ends the load there, so -4 is never reached and no validation starts.
    SetOffers("-1,a,,,,,\n2,b,,,,,\n3,throws,,,,,\n-4,c,,,,,");
    EXPECT_THAT(LoadErrors(),
                AllOf(HasSubstr("OfferData.-1.a] negative ("), HasSubstr("\nhook threw"), Not(HasSubstr("-4"))));
    EXPECT_THAT(shop->steps, ElementsAre("set post-load", "post-load a", "post-load b"));
}

TEST_F(DataServiceTest, KeepsTheFirstOutcomeEvenAFailure) {
    EXPECT_FALSE(DataService<Shop>::LoadAll(Loader()).Result());
    // The table that was missing is now supplied, so a fresh load could succeed; the remembered
    // failure must stand all the same.
    SetOffers("");
    EXPECT_FALSE(DataService<Shop>::LoadAll(Loader()).Result());
    EXPECT_EQ(DataService<Shop>::GetDataCenter(), nullptr);
}

TEST_F(DataServiceTest, AGroupThatAnEarlierTableHasIsNamedInTheOrderOfItsFirstRow) {
    // The Ids and StringIds are all distinct, so only the groups clash. "top" is named because b1
    // comes first, although "base" sorts before it.
    texts = {{"Red", "Id,StringId,GroupId\n-\n1,r1,top\n2,r2,base"},
             {"Blue", "Id,StringId,GroupId\n-\n3,b1,top\n4,b2,base"}};
    const LoadResult result = DataService<Wall>::LoadAll(Loader()).Result();
    EXPECT_THAT(result.ErrorMessage, HasSubstr("BlueData] duplicate key in BrickData. GroupId:top\n"));
}

TEST_F(DataServiceTest, AnAbstractTableHoldsTheRowsOfEveryTableDerivedFromItThroughAConcreteOneToo) {
    texts = {{"Red", "Id,StringId,GroupId\n-\n1,r1,top"}, {"DarkRed", "Id,StringId,GroupId\n-\n2,d1,base"}};
    ASSERT_TRUE(DataService<DarkWall>::LoadAll(Loader()).Result());
    const DarkWall& wall = *DataService<DarkWall>::GetDataCenter();
    // The dark red row enters the abstract Bricks but not Red, which has a text of its own and
    // keeps just the rows from it.
    EXPECT_EQ(wall.Red.Count(), 1);
    EXPECT_EQ(wall.Bricks.Count(), 2);
    EXPECT_NE(wall.Bricks.GetData(2), nullptr);
}

TEST(DiagnasticReporter, KeepsWarningsApartAndRefusesNestedSections) {
    DiagnasticReporter reporter;
    // While the section is held, its prefix stands before every message, and another section may
    // not begin.
    const auto section = reporter.BeginSection("A] ");
    reporter.Warning("odd");
    EXPECT_THAT(reporter.WarningMessage(), StartsWith("TemplateLoaderWarning!. \nA] odd (DataServiceTest.cpp:"));
    EXPECT_EQ(reporter.ErrorMessage(), "");
    EXPECT_THROW(std::ignore = reporter.BeginSection("B] "), std::logic_error);
}

}  // namespace
}  // namespace Orvane::Brel
