#pragma once

#include "platform/Backend.h"

namespace Orvane::Platform {

class BackendDatabase;
class Switchboard;

/// The server side of the callable functions: the three rankings, the weekly period and the event log.
class EmbeddedBackend final : public IBackend {
public:
    static constexpr int StoredEventLimit = 5000;

    EmbeddedBackend(BackendDatabase& database, Switchboard& switches) : _database(database), _switches(switches) {}

    Task<BackendStatus> CheckDependencies() override;
    Task<Json> Call(std::string function, Json body, std::string region) override;
    void LogEvent(std::string_view name, const Json& parameters) override;

    std::vector<Json> StoredEvents();

private:
    struct Board;

    Json Dispatch(const std::string& function, const Json& body);
    void RecordScore(const Board& board, const Json& body);
    Json ReadBoard(const Board& board);
    void StoreEvent(const Json& payload);

    BackendDatabase& _database;
    Switchboard& _switches;
};

}  // namespace Orvane::Platform
