#pragma once

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "platform/Attribution.h"
#include "platform/Backend.h"
#include "platform/Review.h"
#include "platform/SignIn.h"

// The outside services that need next to nothing on the desktop.
namespace Orvane::Platform {

class DesktopFiles;
class Switchboard;
struct Records;

/// Signs in to the named account, or to one that belongs to the data folder.
class LocalSignIn final : public ISignIn {
public:
    LocalSignIn(std::string account, DesktopFiles& files, Switchboard& switches)
        : _account(std::move(account)), _files(files), _switches(switches) {}

    Task<std::optional<std::string>> Authenticate() override;

private:
    std::string _account;
    DesktopFiles& _files;
    Switchboard& _switches;
};

/// Appends reports, and every fault in the developer log, to a file of bounded size.
class CrashLog final : public ICrashReporter {
public:
    /// Appends to `file` in the data folder of `files`, unless that folder has been left to another game.
    CrashLog(std::filesystem::path file, Records& records, const DesktopFiles& files);

    void SetUncaughtErrorsFatal(bool fatal) override;
    void ReportNonFatal(std::string_view message) override { Append(false, message); }

private:
    void Append(bool uncaught, std::string_view message);

    std::filesystem::path _file;
    Records& _records;
    const DesktopFiles& _files;
    std::mutex _mutex;
    bool _uncaughtFatal = false;
    Log::Listener _listener;
};

/// Only takes notes. The developer key is not among them.
class RecordedAttribution final : public IAttribution {
public:
    explicit RecordedAttribution(Records& records) : _records(records) {}

    void SetDebugOutput(bool enabled) override { _debugOutput = enabled; }
    void Initialize(std::string_view, std::string_view) override { _initialized = true; }
    /// The desktop asks no such question.
    void WaitForTrackingAuthorization(int) override {}
    void Start() override;
    bool IsInitialized() const override { return _initialized; }
    void SetCustomerUserId(std::string_view userId) override;
    void SendEvent(std::string_view name, const Values& values) override;

private:
    Records& _records;
    bool _debugOutput = false;
    bool _initialized = false;
};

/// Shows the review prompt; the rating goes nowhere.
class LocalReview final : public IReview {
public:
    explicit LocalReview(Switchboard& switches) : _switches(switches) {}

    Task<std::optional<ReviewTicket>> RequestFlow() override;
    Task<bool> LaunchFlow(ReviewTicket ticket) override;

private:
    Switchboard& _switches;
    int _issued = 0;
    std::optional<ReviewTicket> _valid;
};

}  // namespace Orvane::Platform
