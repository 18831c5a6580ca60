#pragma once

#include "services/records/DataStorageManager.h"

/// Chooses between a record's file and its cloud copy, so that neither is ever lost to the other.
///
/// A file that cannot be read is set aside, never overwritten. Only "not found" or an empty copy means that the cloud
/// has none: after any other failure the record is *unsettled*, which a mark beside its file remembers. An unsettled
/// record is not uploaded, and each start asks the cloud again. A copy that comes whole but cannot be read holds
/// nothing to keep, so a record read from a good file settles over it and goes up in its place; a record that has no
/// good file, being new or damaged itself, stays unsettled and is not uploaded in place of anything. Nor is a record
/// uploaded into a cloud folder that it has never settled with: an account that signs in for the first time on this
/// device is asked for its copy first.
namespace Orvane::RecordRecovery {

/// The file, or the cloud copy when there is no readable file. It never fails; the storage may end without a value.
Task<> LoadLocalFirst(std::shared_ptr<RecordStorage> storage);
/// The cloud copy, or the file when the cloud gives none. Fails when the result cannot be written.
Task<> LoadCloudFirst(std::shared_ptr<RecordStorage> storage);

bool MayUpload(const RecordStorage& storage);

}  // namespace Orvane::RecordRecovery
