#include "services/records/RecordRecovery.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "foundation/connectivity/BrelInternet.h"
#include "foundation/identity/SocialPlatformManager.h"

namespace Orvane::RecordRecovery {
namespace {

using Storage = std::shared_ptr<RecordStorage>;

/// A silent cloud must not hold the title up for ever.
constexpr float DownloadSeconds = 15;

Platform::IFiles& Files() {
    return Service<Platform::IFiles>::Get();
}

/// A mark holds the name of a cloud folder.
constexpr std::size_t MarkBytes = 1024;

/// The mark holds the cloud folder that has to answer, or nothing when any will do.
std::string MarkOf(const RecordStorage& storage) {
    return storage.FullName() + ".unsettled";
}

/// Holds the cloud folder whose copy the record has taken in or found missing. A record from before it was kept has
/// only ever met the folder that it has now.
std::string SettledName(const RecordStorage& storage) {
    return storage.FullName() + ".settled";
}

/// What the game names cloud folders by: a digest, in 64 lower-case hexadecimal digits.
bool IsFolderName(std::string_view text) {
    return text.size() == 64 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The folder that the settled mark names; nothing when there is no mark, or when it is damaged: cut short, garbled or
/// unreadable. Line breaks and blanks around the name do not count.
std::optional<std::string> MarkedFolder(const RecordStorage& storage) {
    const std::string name = SettledName(storage);
    if (!Files().FileExists(name)) return std::nullopt;
    try {
        std::string folder = Strings::Trim(Files().Read(name, MarkBytes));
        if (folder == storage.CloudSystem()->Directory() || IsFolderName(folder)) return folder;
    } catch (const Platform::FileError& error) {
        Log::Warning(error.what());
    }
    return std::nullopt;
}

/// A damaged mark is as good as none: it must not hand a record that reads well to some other folder's copy.
std::string SettledFolder(const RecordStorage& storage) {
    return MarkedFolder(storage).value_or(storage.CloudSystem()->Directory());
}

/// Writes a damaged mark anew, for the folder that the record has now.
void MendSettledMark(const RecordStorage& storage) {
    if (!Files().FileExists(SettledName(storage)) || MarkedFolder(storage)) return;
    Log::Warning(Format("{0} names no cloud folder: the record stays as it is", SettledName(storage)));
    Files().Write(SettledName(storage), storage.CloudSystem()->Directory());
}

std::string AsideName(const RecordStorage& storage, std::string_view reason) {
    return Format("{0}.{1}-{2}", storage.FullName(), reason, Clock::UtcNow().Ticks());
}

enum class LocalFile { Read, Missing, Damaged };

/// A damaged file is logged and set aside.
Task<LocalFile> ReadFile(Storage storage) {
    if (Files().FolderExists(storage->FullName())) {
        // A folder in the record's place is damage like any other: out of the way, or no save could take its name.
        Log::Error(Format("{0} is a folder, not a record: setting it aside", storage->FullName()));
        try {
            Files().Move(storage->FullName(), AsideName(*storage, "damaged"));
        } catch (...) {
            Log::Exception();
        }
        co_return LocalFile::Damaged;
    }
    if (!Files().FileExists(storage->FullName())) co_return LocalFile::Missing;
    try {
        co_await storage->LoadFromFileAsync();
        co_return LocalFile::Read;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    Files().Move(storage->FullName(), AsideName(*storage, "damaged"));
    co_return LocalFile::Damaged;
}

/// Takes the cloud's copy if it has one, and answers whether it had. Either way the record is settled then; it stays
/// marked with `mark` when the cloud does not answer, or answers with a damaged copy while `readFromFile` is false, as
/// the record then has no good copy of its own to put in the damaged one's place.
Task<bool> Settle(Storage storage, std::string mark, bool readFromFile) {
    using enum Brel::BrelCloudErrorCode;
    if (!storage->CloudSystem()) co_return false;
    Files().Write(MarkOf(*storage), mark);

    Brel::CloudCopy<std::shared_ptr<Brel::IDataSource>> copy{.code = Unknown};
    try {
        copy = co_await WithTimeout(storage->ReadCloudCopyAsync(false), DownloadSeconds);
    } catch (...) {
        Log::Exception();
    }
    if (copy.damaged && readFromFile) {
        Log::Warning(
            Format("The cloud copy of {0} cannot be read: the device's record takes its place at the next push",
                   storage->FullName()));
    } else if (copy.code != Success && copy.code != ObjectNotFound && copy.code != EmptyData) {
        co_return false;
    }

    if (copy.value) {
        // What was played meanwhile gives way to the player's real record, but is not destroyed.
        if (Files().FileExists(storage->FullName()))
            Files().Write(AsideName(*storage, "replaced"), Files().Read(storage->FullName(), Brel::MaxRecordBytes));
        storage->SetValue(copy.value);
        co_await storage->SaveFromFileAsync();
    }
    Files().Write(SettledName(*storage), storage->CloudSystem()->Directory());
    Files().Remove(MarkOf(*storage));
    co_return copy.value != nullptr;
}

}  // namespace

Task<> LoadLocalFirst(Storage storage) {
    try {
        if (const LocalFile file = co_await ReadFile(storage); file != LocalFile::Read) {
            if (file == LocalFile::Missing) Log::Error("Local file is empty. Start loading cloud data");
            // A record that neither the disk nor the cloud holds is left to the load steps and the saves: a file of
            // nothing would only stand in its place.
            if (!co_await Settle(storage, "", false) && storage->Value()) co_await storage->SaveFromFileAsync();
        } else if (const Brel::BrelCloudSystem* cloud = storage->CloudSystem()) {
            MendSettledMark(*storage);
            if (MayUpload(*storage)) co_return;
            if (Files().FileExists(MarkOf(*storage))) {
                const std::string folder = Files().Read(MarkOf(*storage), MarkBytes);
                if (folder.empty() || folder == cloud->Directory()) co_await Settle(storage, folder, true);
            } else if (SocialPlatformManager::IsConnected()) {
                // An account whose copy this record has never met: its copy goes first, as when it is linked.
                co_await Settle(storage, cloud->Directory(), true);
            }
        }
    } catch (...) {
        Log::Exception();
    }
}

Task<> LoadCloudFirst(Storage storage) {
    const bool hadFile = co_await ReadFile(storage) == LocalFile::Read;
    const Brel::BrelCloudSystem* cloud = storage->CloudSystem();
    if (cloud && co_await Settle(storage, cloud->Directory(), hadFile)) co_return;

    co_await storage->SaveFromFileAsync();
    if (hadFile && cloud && MayUpload(*storage) && Brel::BrelInternet::StaticShared().CachedConnectivity())
        co_await storage->SaveFromCloudAsync();
}

bool MayUpload(const RecordStorage& storage) {
    const Brel::BrelCloudSystem* cloud = storage.CloudSystem();
    return !Files().FileExists(MarkOf(storage)) && (!cloud || SettledFolder(storage) == cloud->Directory());
}

}  // namespace Orvane::RecordRecovery
