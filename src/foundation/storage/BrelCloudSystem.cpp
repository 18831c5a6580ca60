/*
 * Moves one string of bytes between memory and a cloud object, and turns what goes wrong in a
 * transfer into a code. Both transfers ask Refusal first, then hold the busy flag for as long as
 * their coroutine runs, and refresh the metadata on success. UpdateMetadata stands apart: it
 * neither looks at the flag nor sets it. The flag is a plain bool without a lock, so start
 * transfers from one thread.
 */
#include "foundation/storage/BrelCloudSystem.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel {

namespace {

using Cloud = Service<Platform::ICloudFiles>;

BrelCloudErrorCode FromServiceCode(int number) {
    // The service's codes are the negative ones; the rest are this class's own.
    const auto code = static_cast<BrelCloudErrorCode>(number);
    // A service number of 3 would otherwise pass for StorageNotFound; it comes out as Unknown, as
    // does a negative number that has no enumerator.
    return number < 0 && !EnumName(code).empty() ? code : BrelCloudErrorCode::Unknown;
}

BrelCloudErrorCode Refuse(BrelCloudErrorCode code) {
    Log::Warning(EnumName(code));
    return code;
}

// Builds a BrelCloudSystemException only to reuse its mapping of the service's number. An
// exception of another type gives Unknown.
BrelCloudErrorCode GetExceptionErrorCode(const std::exception& error) {
    const auto* serviceError = dynamic_cast<const Platform::CloudFileError*>(&error);
    const auto code = serviceError ? BrelCloudSystemException(*serviceError).ErrorCode() : BrelCloudErrorCode::Unknown;
    Log::Warning(error.what());
    return code;
}

// Keep the result in a named local: a discarded guard clears the flag at once. In a coroutine the
// local lives in the frame, so the flag stays set across each co_await and is cleared on every way
// out.
auto MarkBusy(bool& isBusy) {
    isBusy = true;
    return ScopeExit([&isBusy] { isBusy = false; });
}

}  // namespace

BrelCloudSystemException::BrelCloudSystemException(const Platform::CloudFileError& error)
    : std::runtime_error(error.what()), _code(FromServiceCode(error.Code())) {}

BrelCloudSystemException::BrelCloudSystemException(BrelCloudErrorCode code)
    : std::runtime_error(std::string(EnumName(code))), _code(code) {}

BrelCloudSystem::BrelCloudSystem(const BrelCloudConfig& config) : _directory(config.Directory) {
    SetFileName(config.CloudFileName);
}

void BrelCloudSystem::SetFileName(std::string fileName) {
    if (Strings::IsBlank(fileName)) throw std::invalid_argument("_fileName");
    _fileName = std::move(fileName);
}

Task<BrelCloudErrorCode> BrelCloudSystem::SaveAsync(std::string bytes) {
    // This must come before MarkBusy, or the call would see its own flag and refuse itself. A
    // refused call leaves the flag alone, since it belongs to the transfer that is running.
    if (const auto refusal = Refusal()) co_return Refuse(*refusal);
    if (bytes.empty()) co_return Refuse(BrelCloudErrorCode::EmptyData);
    const auto busy = MarkBusy(_isBusy);
    try {
        _metadata = co_await Cloud::Get().Upload(Path(), std::move(bytes));
        co_return BrelCloudErrorCode::Success;
    } catch (const std::exception& error) {
        co_return GetExceptionErrorCode(error);
    }
}

Task<CloudResult<std::string>> BrelCloudSystem::LoadAsync() {
    if (const auto refusal = Refusal()) co_return {.code = Refuse(*refusal)};
    const auto busy = MarkBusy(_isBusy);
    try {
        std::string bytes = co_await Cloud::Get().Download(Path());
        // If this second request fails, the whole load fails with its code and the bytes already
        // downloaded are dropped.
        _metadata = co_await Cloud::Get().GetMetadata(Path());
        co_return {.value = std::move(bytes)};
    } catch (const std::exception& error) {
        co_return {.code = GetExceptionErrorCode(error)};
    }
}

Task<> BrelCloudSystem::UpdateMetadata() {
    // Thrown outside the try block, so a missing service reaches the awaiting caller, while a
    // failing one is only logged.
    if (!Cloud::Find()) throw BrelCloudSystemException(BrelCloudErrorCode::StorageNotFound);
    try {
        const std::string address = co_await Cloud::Get().GetDownloadUrl(Path());
        if (!address.empty()) _metadata = co_await Cloud::Get().GetMetadata(Path());
    } catch (const std::exception& error) {
        // Stale metadata harms nobody.
        Log::Info(Format("BrelCloudSystem: keeping the old metadata: {0}", error.what()));
    }
}

// Built anew at each call, and LoadAsync calls it twice, so directory and name must not change
// during a load. Directory "a" and name "b" give "a/b".
std::string BrelCloudSystem::Path() const {
    return Strings::IsBlank(_directory) ? _fileName : _directory + "/" + _fileName;
}

std::optional<BrelCloudErrorCode> BrelCloudSystem::Refusal() const {
    if (_isBusy) return BrelCloudErrorCode::TaskIsBusy;
    if (!Cloud::Find()) return BrelCloudErrorCode::StorageNotFound;
    return std::nullopt;
}

}  // namespace Orvane::Brel
