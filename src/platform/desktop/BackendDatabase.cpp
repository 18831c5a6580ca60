/*
 * Runs SQL for the embedded backend on one SQLite connection and turns rows into Json values. The
 * first Run opens the file through Open and Connect, which also create the tables; later ones
 * reuse the connection. Failures leave as BackendError through Check, and a failed opening keeps
 * no connection, so the next Run tries again.
 */
#include "platform/desktop/BackendDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "platform/Backend.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;
namespace {

// How long a statement waits for another game's lock before SQLite gives up with SQLITE_BUSY,
// which Check throws.
constexpr int BusyTimeoutMilliseconds = 2000;

/// The events table grows all the time, but is seldom read: its pages need not stay in memory.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA cache_size = -256;
    BEGIN;
    CREATE TABLE IF NOT EXISTS files (
        path TEXT PRIMARY KEY, bytes BLOB NOT NULL, checksum TEXT NOT NULL, updated INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL, period INTEGER NOT NULL, player TEXT NOT NULL, nickname TEXT NOT NULL,
        score INTEGER NOT NULL, clear_time REAL NOT NULL, achieved INTEGER NOT NULL,
        PRIMARY KEY (board, period, player));
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, payload TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS remote_config (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    COMMIT;
)";

// SQLITE_DONE passes too, since that is how a statement that has run to its end answers.
void Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw BackendError(fmt::format("The backend's database failed: {}", sqlite3_errstr(result)));
}

// Integers are tested first, so that large ones are not rounded by passing through a double.
// SQLITE_STATIC makes SQLite keep the pointer without a copy: the text must stay in place until
// the statement has run.
int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.AsLong());
    if (value.IsNumber()) return sqlite3_bind_double(statement, index, value.AsDouble());
    const std::string& text = value.AsString();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        // Text and blobs are both taken by length, so zero bytes inside them survive. An empty
        // blob gives a null pointer with length 0, which makes an empty view.
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return std::string_view(bytes, sqlite3_column_bytes(statement, index));
    }
}

}  // namespace

void BackendDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

BackendDatabase::BackendDatabase(const fs::path& folder, bool syncWrites)
    : _file(fs::absolute(folder) / "backend.sqlite"), _syncWrites(syncWrites) {}

std::vector<BackendDatabase::Row> BackendDatabase::Run(const char* sql, std::initializer_list<Json> arguments) {
    if (!_connection) Open();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Finalises on a throw as well; sqlite3_close would refuse to close a connection with a
    // statement left open.
    const ScopeExit finalize([statement] { sqlite3_finalize(statement); });
    // SQLite counts placeholders from 1, but the columns below from 0.
    for (int index = 1; const Json& argument : arguments) Check(Bind(statement, index++, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    // The loop also ends on an error, and then the rows read so far are dropped with the throw.
    Check(result);
    return rows;
}

void BackendDatabase::Open() {
    // Whatever goes wrong with the folder or the file, connecting reports it.
    std::error_code ignored;
    fs::create_directories(_file.parent_path(), ignored);
    int result = Connect();
    // Only these two codes say that the content is unusable. Others, such as a lock or a full
    // disk, leave the file where it is and are thrown below.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        Log::Warning(fmt::format("Setting {} aside: {}", _file.string(), sqlite3_errstr(result)));
        // "backend.sqlite" becomes "backend.sqlite.damaged", replacing an earlier one. If the
        // rename fails, the second Connect meets the same file and its error is thrown.
        fs::rename(_file, fs::path(_file) += ".damaged", ignored);
        result = Connect();
    }
    Check(result);
}

int BackendDatabase::Connect() {
    sqlite3* connection = nullptr;
    int result = sqlite3_open(_file.c_str(), &connection);
    // Owned before the result is looked at, because sqlite3_open usually hands out a connection to
    // close even when it fails.
    _connection.reset(connection);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
        const std::string setUp = fmt::format("PRAGMA synchronous = {};{}", _syncWrites ? "NORMAL" : "OFF", Schema);
        // Opening alone does not read the file, so a damaged one is first noticed here.
        result = sqlite3_exec(connection, setUp.c_str(), nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) _connection.reset();
    return result;
}

}  // namespace Orvane::Platform
