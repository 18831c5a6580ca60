#include "gameplay/shell/OldSaveFile.h"

#include <algorithm>
#include <array>
#include <memory>

#include <sqlite3.h>

#include "engine/core/Service.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/SaveData.h"
#include "platform/Files.h"
#include "services/records/PlayerRecords.h"

namespace Orvane {
namespace {

using Row = std::vector<int>;

class Database {
public:
    explicit Database(int mode) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(OldSaveFile::Location().string().c_str(), &connection, mode, nullptr);
        _connection.reset(connection);
        Expect(status, SQLITE_OK);
    }

    /// Every value is read as an integer.
    std::vector<Row> Query(const char* sql, const char* argument = nullptr) const {
        sqlite3_stmt* statement = nullptr;
        Expect(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr), SQLITE_OK);
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        if (argument) Expect(sqlite3_bind_text(statement, 1, argument, -1, nullptr), SQLITE_OK);

        std::vector<Row> rows;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(sqlite3_column_int(statement, i));
        }
        Expect(status, SQLITE_DONE);
        return rows;
    }

    bool HasTable(const char* name) const {
        return !Query("SELECT name FROM sqlite_master WHERE type='table' AND name=?", name).empty();
    }
    /// No rows when the table is missing.
    std::vector<Row> Select(const char* table, const char* sql) const {
        return HasTable(table) ? Query(sql) : std::vector<Row>();
    }

private:
    void Expect(int status, int expected) const {
        if (status != expected) throw std::runtime_error(std::string("Old save: ") + sqlite3_errmsg(_connection.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

bool IsKnownBall(int ballId) {
    return ballId > 0 && BoardTables().Ball.GetData(ballId);
}

/// The old game placed its bricks in screen pixels. None for a type that has no successor, or a place off the board.
std::optional<ElementSaveData> ConvertBrick(std::int64_t x, std::int64_t y, int type, int count) {
    using enum Define::HelpBlock;
    constexpr std::array TriangleCorners{4, 6, 5, 3};
    constexpr std::array HelpItems{PlusBall, HorizontalLaser, VerticalLaser, RandomSpread};
    constexpr int FirstHelpType = 10, Left = 85, Top = 1710, CellSize = 176;

    // A block without hit points would make the whole run one that no play can have saved.
    const int hp = std::max(count, 1);
    ElementSaveData element{.PosX = static_cast<int>((x - Left) / CellSize),
                            .PosY = static_cast<int>((Top - y) / CellSize),
                            .Hp = hp,
                            .MaxHp = hp};
    if (element.PosX < 0 || element.PosX >= Define::Columns || element.PosY < 0 || element.PosY > Define::GameOverRow ||
        type >= FirstHelpType + std::ssize(HelpItems))
        return {};

    if (type >= FirstHelpType) {
        element.BlockType = Define::BlockType::Help;
        element.Id = static_cast<int>(HelpItems[type - FirstHelpType]);
    } else if (type >= 0 && type < std::ssize(TriangleCorners)) {
        element.Id = static_cast<int>(Define::NormalBlock::Triangle);
        element.Value = TriangleCorners[type];
    }
    return element;
}

std::string ReadRun(const Database& file, int line, int ballCount, std::int64_t launchPixel) {
    // The old game kept the launch point in whole pixels of its own; the division truncates.
    const std::int64_t launchX = (launchPixel * 108 - 3240) / 1180 - 54;
    SaveData run{.Line = line,
                 .BallCount = std::clamp(ballCount, 1, SaveData::MostBalls),
                 .FirstBallPosX = static_cast<float>(launchX)};
    for (const Row& brick : file.Select("BrickTable", "select x_position, y_position, type, count from BrickTable"))
        if (const auto element = ConvertBrick(brick[0], brick[1], brick[2], brick[3]))
            run.SaveDatas.push_back(*element);
    return run.SaveDatas.empty() ? "" : run.ToText();
}

OldSaveFile ReadTables(const Database& file) {
    const std::vector<Row> users = file.Query(
        "select top_point, coin, now_character, now_stage, ball_count, ball_position from UserTable where ID = 1");
    if (users.empty()) throw std::runtime_error("Old save: there is no player in it");
    const Row& user = users.front();
    // Scores and coins only ever grew from 0 in the old game, so a negative one is damage, not progress to carry over.
    if (user[0] < 0 || user[1] < 0) throw std::runtime_error("Old save: its score or coin count is below 0");

    // What goes beyond the bounds of the record that takes it over is held at them: the record would otherwise count as
    // damaged at the next start, and be set aside with all the rest of it.
    const int line = std::clamp(user[3], 1, SaveData::MostLines);
    OldSaveFile save{.topScore = static_cast<int>(std::min<std::int64_t>(user[0], RecordBounds::Count)),
                     .coins = user[1],
                     .selectedBall = IsKnownBall(user[2]) ? user[2] : 1,
                     .hasBallTable = file.HasTable("CharacterTable"),
                     .runLine = line,
                     .run = ReadRun(file, line, user[4], user[5])};
    for (const Row& ball : file.Select("CharacterTable", "select character_index from CharacterTable"))
        save.balls.push_back(IsKnownBall(ball[0]) ? ball[0] : 1);
    for (const Row& purchase : file.Select("NoAdsTable", "select DATA from NoAdsTable where ID = 0"))
        save.noAds = purchase[0] > 0;
    return save;
}

}  // namespace

std::filesystem::path OldSaveFile::Location() {
    return Service<Platform::IFiles>::Get().DataFolder() / "save.sqlite";
}

std::optional<OldSaveFile> OldSaveFile::Read() {
    if (!Service<Platform::IFiles>::Get().FileExists(Location())) return {};
    // The old game kept a few rows in it. A far larger file is none of its, and is not opened.
    constexpr std::uintmax_t OldSaveBytes = 16 << 20;
    if (std::error_code error; std::filesystem::file_size(Location(), error) > OldSaveBytes || error) {
        Log::Warning("The old save file is too large to be one, and is left alone");
        return {};
    }
    try {
        // Opened for writing, so that SQLite can roll back what the old game left half done.
        return ReadTables(Database(SQLITE_OPEN_READWRITE));
    } catch (const std::runtime_error&) {
        Log::Exception();
        return {};
    }
}

void OldSaveFile::DropBallTable() {
    Database(SQLITE_OPEN_READWRITE).Query("DROP TABLE IF EXISTS CharacterTable");
}

}  // namespace Orvane
