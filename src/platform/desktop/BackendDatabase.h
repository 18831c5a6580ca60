#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Json.h"

struct sqlite3;

namespace Orvane::Platform {

/// The embedded backend's SQLite database, opened at its first use. Several games may have it open at once.
class BackendDatabase {
public:
    using Row = std::vector<Json>;

    BackendDatabase(const std::filesystem::path& folder, bool syncWrites);

    /// Runs one statement with `arguments` bound to its placeholders. Throws BackendError.
    std::vector<Row> Run(const char* sql, std::initializer_list<Json> arguments = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Open();
    /// Answers SQLite's result code.
    int Connect();

    std::filesystem::path _file;
    bool _syncWrites;
    std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace Orvane::Platform
