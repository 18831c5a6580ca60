/*
 * Checks the loaders that DataLoaderFactory builds from a zip stream, a zip file, a web address, a
 * folder of CSV files and a folder of spreadsheets. The tests make most of their archives in
 * memory with ZipArchive::Write or put files into TempFolder, then ask the loader for a table by
 * name. GetContent shows which name an entry received and answers nullopt for a name it does not
 * hold. The spreadsheet test goes on through Load, because only parsed rows show whether each
 * value stayed in its own column.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/FileBytes.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "foundation/tables/DataLoaderFactory.h"
#include "foundation/tables/ZipArchive.h"
#include "platform/Web.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

struct NoteData : ITableData {
    std::string Left;
    std::string Right;
    ORVANE_DESCRIBE(NoteData, Id, StringId, Left, Right)
};

// Both statuses carry the same readable archive, so a caller can tell a failed request only by its
// status, not by a broken body.
struct OneFileWeb : Platform::IWeb {
    Task<Platform::WebResponse> Get(Platform::WebRequest request) override {
        const int status = request.url == "tables" ? Platform::WebResponse::Ok : Platform::WebResponse::NotFound;
        co_return {.status = status, .body = ZipArchive::Write({{"Note.csv", "Id,"}})};
    }
    std::string PolicyAddress() const override { return {}; }
    std::string TimeAddress() const override { return {}; }
};

class DataLoaderFactoryTest : public EngineTest {
protected:
    // The stream ends with this function while the loader lives on, so the loader must have taken
    // all it needs before CreateFromZipStream returns.
    static auto Open(const std::string& bytes, const SecurityAgent* agent = nullptr, const std::string& password = {}) {
        std::istringstream stream(bytes);
        return DataLoaderFactory::CreateFromZipStream(stream, password, agent);
    }

    // The rows go in as raw XML, so a test can pass broken markup. The table namespace is bound to
    // "t" and the text namespace is the default one, so a reader must match namespaces and not the
    // customary prefixes. Each call replaces Note.ods.
    void WriteSheet(const std::string& rows) {
        const std::string xml = R"(<d xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                                R"(xmlns="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><t:table>)" +
                                rows + "</t:table></d>";
        WriteFileBytes(TempFolder() / "Note.ods", ZipArchive::Write({{"content.xml", xml}}));
    }

    // Values are not escaped and may hold markup. Cells that need attributes, or that have no
    // paragraph, come last through moreCells.
    static std::string SheetRow(std::initializer_list<std::string> values, const std::string& moreCells = {}) {
        std::string row = "<t:table-row>";
        for (const std::string& value : values) row += "<t:table-cell><p>" + value + "</p></t:table-cell>";
        return row + moreCells + "</t:table-row>";
    }

    const SecurityAgent agent = SecurityAgentFactory::Create({std::string(32, '1'), std::string(16, '2')});
};

TEST_F(DataLoaderFactoryTest, NamesTablesAfterTheirEntriesAndDeciphersThem) {
    // The byte order mark stands outside the ciphertext, so it has to be removed before
    // deciphering.
    const auto loader = Open(ZipArchive::Write({{"Note.csv", "\xEF\xBB\xBF" + agent.Encrypt("Id,")},
                                                {"Old/", ""},
                                                {"Old/Item.csv.csv", agent.Encrypt("old")}}),
                             &agent);
    EXPECT_EQ(loader->GetContent("Note"), "Id,");
    // The folder stays in the name and both ".csv" endings go, so "Old/Item.csv.csv" becomes
    // "Old/Item". The bare "Item" is unknown, and the folder entry "Old/" makes no table.
    EXPECT_EQ(loader->GetContent("Old/Item"), "old");
    EXPECT_EQ(loader->GetContent("Item"), std::nullopt);
    EXPECT_EQ(loader->GetContent("Old/"), std::nullopt);
}

TEST_F(DataLoaderFactoryTest, RefusesADamagedArchive) {
    const std::string sound = ZipArchive::Write({{"Note.csv", "Id,StringId"}});
    std::string flipped = sound;
    // The first match is the name in the entry's own header. The name has 8 characters, so +10
    // lands two bytes past its end and the name itself stays intact.
    flipped.at(sound.find("Note.csv") + 10) ^= 1;
    EXPECT_EQ(Open(sound)->GetContent("Note"), "Id,StringId");

    // Half an archive lacks the directory that a zip keeps at its end. In the last case "Note.csv"
    // and "Note" both come down to the table name "Note", which must be refused rather than let
    // one entry hide the other.
    for (const std::string& bytes : {std::string(), std::string("no archive"), sound.substr(0, sound.size() / 2),
                                     flipped, ZipArchive::Write({{"Note.csv", "a"}, {"Note", "b"}})})
        EXPECT_ANY_THROW(Open(bytes));
    // Plain text is not valid ciphertext, and the error must come on opening, not at the first
    // GetContent.
    EXPECT_ANY_THROW(Open(sound, &agent));
    EXPECT_ANY_THROW(DataLoaderFactory::CreateFromZipFile(TempFolder() / "missing.zip", {}, nullptr));
}

TEST_F(DataLoaderFactoryTest, OpensAProtectedArchiveOnlyWithItsPassword) {
    const std::string bytes = Strings::FromBase64(
        "UEsDBDMAAQBjANJyml0AAAAAFwAAAAMAAAAFAAsAQS5jc3YBmQcAAgBBRQEAAHn2iDf0ja3BHguIK6Dabl1u/"
        "UTaVUx+UEsBAj8DMwABAGMA0nKaXQAAAAAXAAAAAwAAAAUACwAAAAAAAAAAALaBAAAAAEEuY3N2AZkHAAIAQUUBAABQSwUGAAAAAAEAAQA+"
        "AAAARQAAAAAA");
    EXPECT_EQ(Open(bytes, nullptr, "open")->GetContent("A"), "Id,");
    EXPECT_ANY_THROW(Open(bytes, nullptr, "shut"));
    EXPECT_ANY_THROW(Open(bytes));
}

TEST_F(DataLoaderFactoryTest, FetchesAnArchiveByAddress) {
    // The factory takes no web object as an argument, so the fake has to be registered before the
    // first request.
    Service<Platform::IWeb>::Emplace<OneFileWeb>();
    EXPECT_EQ(Await(DataLoaderFactory::CreateFromZipUrl("tables", {}, {}))->GetContent("Note"), "Id,");
    EXPECT_THROW(Await(DataLoaderFactory::CreateFromZipUrl("other", {}, {})), Platform::WebError);
}

TEST_F(DataLoaderFactoryTest, ReadsOnlyTheMatchingFilesOfAFolder) {
    // Each file holds its own name, so the content tells which file was read.
    for (const char* name : {"A.csv", "B.old.csv", "C.txt", "Sub/D.csv"}) WriteFileBytes(TempFolder() / name, name);
    const auto loader = DataLoaderFactory::CreateFromCsv(TempFolder());
    EXPECT_EQ(loader->GetContent("A"), "A.csv");
    // Only the last extension is dropped, so a dot inside the name survives.
    EXPECT_EQ(loader->GetContent("B.old"), "B.old.csv");
    EXPECT_FALSE(loader->GetContent("C") || loader->GetContent("D"));
}

TEST_F(DataLoaderFactoryTest, SpreadsheetValuesArriveIntactInTheirOwnCells) {
    // The second row holds notes and yields no data. In row 1 the span gives up its text, the line
    // break becomes a newline, and the commas must not split their cells. In row 2 the empty cell
    // keeps StringId empty, and the cell repeated twice fills both Left and Right.
    WriteSheet(
        SheetRow({"Id", "StringId", "Left", "Right"}) + SheetRow({"notes"}) +
        SheetRow({"1", "a, <span>b</span>", "one<line-break/>two", "last, too"}) +
        SheetRow({"2"}, R"(<t:table-cell/><t:table-cell t:number-columns-repeated="2"><p>x</p></t:table-cell>)"));
    const auto rows = *Await(DataLoaderFactory::CreateFromOds(TempFolder())->Load<NoteData>("Note"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].StringId, rows[0].Left, rows[0].Right), std::tuple("a, b", "one\ntwo", "last, too"));
    EXPECT_EQ(std::tie(rows[1].StringId, rows[1].Left, rows[1].Right), std::tuple("", "x", "x"));
}

TEST_F(DataLoaderFactoryTest, RefusesADamagedSpreadsheet) {
    // The first case is an element that is never closed, the second a negative repeat count. Both
    // must fail while the loader is created, before any table is asked for.
    for (const auto& rows :
         {std::string("<open>"), SheetRow({}, R"(<t:table-cell t:number-columns-repeated="-1"/>)")}) {
        WriteSheet(rows);
        EXPECT_THROW(DataLoaderFactory::CreateFromOds(TempFolder()), std::runtime_error) << rows;
    }
}

}  // namespace
}  // namespace Orvane::Brel
