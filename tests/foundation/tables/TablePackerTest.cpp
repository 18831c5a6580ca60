/*
 * Packs a folder of CSV tables with TablePacker and checks the result from outside. One test reads
 * the archive back through a loader, one deciphers an entry with the openssl command, and one
 * damages the folder and compares the reported problems. The constructor writes a sound folder,
 * which tests may add to or overwrite before they call Pack.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/FileBytes.h"
#include "engine/core/Strings.h"
#include "foundation/tables/DataLoaderFactory.h"
#include "foundation/tables/ZipArchive.h"
#include "pack-tables/TablePacker.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct ItemData : Brel::ITableData {
    int Price = 0;
    bool Visible = false;
    ORVANE_DESCRIBE(ItemData, Id, StringId, Price, Visible)
};

struct TextData : Brel::ITableData {
    std::string EN;
    ORVANE_DESCRIBE(TextData, Id, StringId, EN)
};

struct Tables {
    Brel::DataContainer<ItemData> Items;
    Brel::DataContainer<TextData> Texts;
    ORVANE_DESCRIBE(Tables, Items, Texts)
};

class TablePackerTest : public EngineTest {
protected:
    // The Item table has a notes row and a "~" column, neither of which may reach the archive with
    // its text. The Text table is split over two files without Ids; b.csv is written first to show
    // that order comes from the names. a.csv also brings a byte order mark and CRLF line ends.
    TablePackerTest() {
        Write("Item.csv", "Id,StringId,Price,Visible,~Note\nnotes\n1,coin,\"1,200\",1,secret plan");
        Write("Text/b.csv", "StringId,EN\nquote,\"Say \"\"hi\"\"\"\n");
        Write("Text/a.csv", "\xEF\xBB\xBFStringId,EN\r\nhello,\"Well,\r\nhello\"\r\ntap,Tap \"OK\" now");
    }

    void Write(const std::string& name, std::string_view text) { WriteFileBytes(TempFolder() / name, text); }
    TablePacker Pack() { return TablePacker(TempFolder(), {Brel::TableSet::Create<Tables>()}); }

    // Must stay above agent, which is built from it, since members are initialised in the order of
    // their declaration.
    const Brel::SecureKey keys{std::string(32, '1'), std::string(16, '2')};
    const Brel::SecurityAgent agent = Brel::SecurityAgentFactory::Create(keys);
};

TEST_F(TablePackerTest, JoinsAndNumbersAFolderAndKeepsItsTextsAsWritten) {
    const TablePacker packer = Pack();
    ASSERT_THAT(packer.Problems(), ElementsAre());
    std::istringstream archive(packer.Archive(agent));
    const auto loader = Brel::DataLoaderFactory::CreateFromZipStream(archive, {}, &agent);
    const auto texts = Await(loader->Load<TextData>("Text"));

    std::vector<std::pair<int, std::string>> read;
    for (const TextData& text : *texts) read.emplace_back(text.Id, text.EN);
    // Ids are given across the joined files: a.csv supplies 1 and 2, b.csv supplies 3. The CRLF
    // inside quotes arrives as a single newline, and quotes in the middle of an unquoted cell stay
    // as they are.
    EXPECT_THAT(read,
                ElementsAre(std::pair(1, "Well,\nhello"), std::pair(2, "Tap \"OK\" now"), std::pair(3, "Say \"hi\"")));
}

TEST_F(TablePackerTest, AnEntryOpensWithTheOpensslCommand) {
    const Brel::ZipEntry entry = Brel::ZipArchive::Read(Pack().Archive(agent)).at(0);
    EXPECT_EQ(entry.name, "Item.csv");
    Write("entry", entry.content);
    // PublicKey serves as the cipher key and SecretKey as the initialisation vector, both in hex
    // as openssl expects. The options -a -A read the entry as base64 on a single line.
    const std::string command =
        fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in entry -out plain",
                    TempFolder().string(), Strings::ToHex(keys.PublicKey), Strings::ToHex(keys.SecretKey));
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The notes row shrinks to "~" and the note's cell is emptied, but its header and comma
    // remain, so every row keeps five cells.
    EXPECT_EQ(ReadFileBytes(TempFolder() / "plain"), "Id,StringId,Price,Visible,~Note\n~\n1,coin,\"1,200\",1,\n");
}

TEST_F(TablePackerTest, ReportsEveryProblemWithItsFileAndLine) {
    Write("Item.csv", "Id,StringId,Price,Visible\n1,lost,1,1\n\n2,\"two\nlines\",3,1\n3,a,cheap,yes\n3,b,1,1\n4,c");
    Write("Text/c.csv", "StringId,EN\nhello,again\ncomma,one, two\nopen,\"never closed");
    Write("Text/d.csv", "StringId,DE\n");
    Write("Itme.csv", "");
    EXPECT_THAT(Pack().Problems(),
                UnorderedElementsAre(
                    ContainsRegex("Item.csv:2: .*looks like a row"), ContainsRegex("Item.csv:6: .Price.*cheap"),
                    ContainsRegex("Item.csv:6: .Visible.*yes"), ContainsRegex("Item.csv:7: Id \"3\".*Item.csv:6"),
                    ContainsRegex("Item.csv:8: the row has 2 cells"), ContainsRegex("c.csv:2: StringId.*a.csv:2"),
                    ContainsRegex("c.csv:3: .*needs quotes"), ContainsRegex("c.csv:4: csv file Parsing failed"),
                    ContainsRegex("d.csv:1: the header differs"), ContainsRegex("Itme.csv: no table")));
}

}  // namespace
}  // namespace Orvane
