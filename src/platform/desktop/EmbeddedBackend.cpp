/*
 * Plays the game's server inside the process, with scores and events kept in the backend database.
 * Call checks that the backend can be reached, records the call, and returns a prepared reply if
 * the Switchboard holds one; otherwise Dispatch picks the handler by function name. Handlers
 * signal a bad argument with JsonError, which Call turns into BackendError. Rankings share one
 * table, told apart by board name and period.
 */
#include "platform/desktop/EmbeddedBackend.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/desktop/BackendDatabase.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

constexpr std::string_view Done = "ok";

/// Next Monday at midnight; on a Monday, the one after.
DateTime WeekEnd(DateTime now) {
    // Counts from Monday as 0, where DayOfWeek has Sunday as 0. A Wednesday gives (3 + 6) % 7 = 2,
    // so the week ends in 5 days; a Sunday gives 6, so it ends the next day.
    const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    return now.Date().AddDays(7 - daysSinceMonday);
}

Json WeeklyPeriod() {
    const DateTime now = Clock::UtcNow();
    // The clock is read once, so that all three values describe the same moment. The index is
    // taken from the day before the end, a Sunday, which gives every day from Monday to Sunday the
    // same number.
    const DateTime end = WeekEnd(now);
    return Json::Object({{"serverTime", now.ToString("o")},
                         {"weeklyIndex", end.AddDays(-1).WeekOfYear()},
                         {"endTime", end.ToString("o")}});
}

/// A call as the journal shows it: of an event its name and parameters, as `name=value`, rather than all that comes
/// with them.
std::string Summary(const std::string& function, const Json& body) {
    // Anything that does not look like an event is shown whole. An event `start` with the
    // parameter `level` of 3 becomes `start level=3`.
    if (function != "gcf_event_log" || !body.IsObject() || !body.Contains("event_name")) return body.Dump();
    const Json& name = body.At("event_name");
    std::string line = name.IsString() ? name.AsString() : name.Dump();
    if (body.Contains("params") && body.At("params").IsArray())
        for (const Json& parameter : body.At("params").Elements()) {
            // A malformed parameter is left out of the line only; the recorded call still holds
            // the full body.
            if (!parameter.IsObject() || !parameter.Contains("name") || !parameter.Contains("value")) continue;
            const Json& value = parameter.At("value");
            const Json& key = parameter.At("name");
            line += fmt::format(" {}={}", key.IsString() ? key.AsString() : key.Dump(),
                                value.IsString() ? value.AsString() : value.Dump());
        }
    return line;
}

}  // namespace

// What sets one ranking apart: its key in the table, the two functions that serve it, and how many
// rows a reader gets.
struct EmbeddedBackend::Board {
    std::string_view name;
    std::string_view recordFunction;
    std::string_view readFunction;
    int length;
    /// It starts anew each day, and the shorter clear time wins a tie.
    bool daily;

    // The period is part of what ReadBoard selects by, so a daily board turns empty at midnight
    // UTC without any clearing. Whole division makes all ticks of a day the same number; other
    // boards stay in period 0.
    std::int64_t Period(DateTime now) const { return daily ? now.Ticks() / TimeSpan::TicksPerDay : 0; }
    DateTime End(DateTime now) const { return daily ? now.Date().AddDays(1) : WeekEnd(now); }
};

// Goes to the Switchboard's records only. StoredEvents returns what came in through
// `gcf_event_log` instead.
void EmbeddedBackend::LogEvent(std::string_view name, const Json& parameters) {
    Records::Note(_switches.records.backendEvents, {std::string(name), parameters});
}

Task<BackendStatus> EmbeddedBackend::CheckDependencies() {
    co_return co_await _switches.Reach(Facility::Backend) ? BackendStatus::Available : BackendStatus::Unavailable;
}

Task<Json> EmbeddedBackend::Call(std::string function, Json body, std::string) {
    // A call that fails here is not recorded, since it never arrived at the server.
    if (!co_await _switches.Reach(Facility::Functions) || !_switches.Works(Facility::Backend))
        throw BackendError(function + ": the backend cannot be reached");
    Records::Note(_switches.records.functionCalls, {function, body});
    _switches.records.Write(fmt::format("call {} {}", function, Summary(function, body)));
    // A prepared reply skips Dispatch, so the database stays as it was.
    if (_switches.functionReplies.contains(function)) co_return _switches.functionReplies.at(function);
    try {
        co_return Dispatch(function, body);
    } catch (const JsonError& error) {
        throw BackendError(fmt::format("{}: invalid argument: {}", function, error.what()));
    }
}

Json EmbeddedBackend::Dispatch(const std::string& function, const Json& body) {
    static constexpr std::array Boards{
        Board{"stars", "onRecordLeaderboard", "onGetLeaderboard", 200, false},
        Board{"endless", "onRecordEndlessLeaderboard", "onGetEndlessLeaderboard", 200, false},
        Board{"daily", "onRecordDailyChallenge", "onGetLeaderboardDailyChallenge", 50, true},
    };
    for (const Board& board : Boards) {
        if (function == board.readFunction) return ReadBoard(board);
        if (function == board.recordFunction) {
            RecordScore(board, body);
            return Done;
        }
    }
    if (function == "onGetWeeklyChallengeDate") return WeeklyPeriod();
    if (function == "gcf_event_log") {
        StoreEvent(body);
        return Done;
    }
    throw BackendError(function + ": no such function");
}

void EmbeddedBackend::RecordScore(const Board& board, const Json& body) {
    const std::string& player = body.At("playerId").AsString();
    const std::string& nickname = body.At("nickName").AsString();
    const int score = body.At("score").AsInt();
    const double clearTime = board.daily ? body.At("clearTime").AsDouble() : 0;
    // Checked before the first write, so a refused result changes nothing. NaN needs isfinite,
    // because it would pass `clearTime < 0`.
    if (player.empty() || score < 0 || !std::isfinite(clearTime) || clearTime < 0) throw JsonError("not a result");

    const DateTime now = Clock::UtcNow();
    // A conflicting row changes only for a better result. With 100 points in 30 seconds stored,
    // 100 in 25 replaces it, while 100 in 30 or 90 in 10 does not. The earlier `achieved` then
    // stays, and ReadBoard uses it to break ties. Boards without a clear time store 0, so there an
    // equal score never replaces.
    _database.Run(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET score = excluded.score, clear_time = excluded.clear_time, achieved = excluded.achieved "
        "WHERE excluded.score > score OR (excluded.score = score AND excluded.clear_time < clear_time)",
        {board.name, board.Period(now), player, nickname, score, clearTime, now.Ticks()});
    // Separate from the insert, which keeps the old nickname on a conflict. This renames the
    // player on every board, even when the score was no improvement.
    _database.Run("UPDATE scores SET nickname = ? WHERE player = ?", {nickname, player});
    // Keeps the current period and the one before: on day 100, rows below 99 go. For a board in
    // period 0 nothing is below -1.
    _database.Run("DELETE FROM scores WHERE board = ? AND period < ?", {board.name, board.Period(now) - 1});
}

Json EmbeddedBackend::ReadBoard(const Board& board) {
    const DateTime now = Clock::UtcNow();
    // The last sort keys settle full ties, first by who got there earlier and then by row, so the
    // order does not vary between reads.
    const auto rows = _database.Run(
        "SELECT nickname, player, score, clear_time FROM scores WHERE board = ? AND period = ? "
        "ORDER BY score DESC, clear_time, achieved, rowid LIMIT ?",
        {board.name, board.Period(now), board.length});

    Json ranks = Json::Array();
    // The rank is the place in the list, starting at 1, so players with equal results still get
    // different ranks.
    for (const auto& row : rows)
        ranks.Add(Json::Object({{"rank", ranks.Size() + 1},
                                {"nickName", row[0]},
                                {"playerId", row[1]},
                                {"score", row[2]},
                                {"clearTime", row[3]}}));
    return Json::Object(
        {{"listRankData", ranks}, {"remainTime", board.End(now).ToString("o")}, {"serverTime", now.ToString("o")}});
}

void EmbeddedBackend::StoreEvent(const Json& payload) {
    if (!payload.IsObject()) throw JsonError("not an event");
    _database.Run("INSERT INTO events (payload) VALUES (?)", {payload.Dump()});
    // Must directly follow the insert, whose id it reads. After id 5003, ids up to 3 are deleted
    // and 5000 remain at most.
    _database.Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {StoredEventLimit});
}

std::vector<Json> EmbeddedBackend::StoredEvents() {
    std::vector<Json> events;
    for (const auto& row : _database.Run("SELECT payload FROM events ORDER BY id"))
        events.push_back(Json::Parse(row[0].AsString()));
    return events;
}

}  // namespace Orvane::Platform
