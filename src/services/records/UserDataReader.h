#pragma once

#include "engine/core/Signal.h"
#include "services/records/DataStorageManager.h"
#include "services/records/SaveQueue.h"

/// Loads the player's records into the running game, and writes the running game back into them.
namespace Orvane::UserDataReader {

/// The id whose records to load for a device that reports `userId`, which may be empty: that id itself, unless its
/// folder is missing and the data folder holds the records of exactly one player, who is then that player. A device
/// whose identity, or the player id kept in its preferences, was lost thus goes on as the player who has played on it,
/// instead of starting anew beside their records.
std::string RecoverPlayerId(std::string userId);
/// The load at start-up; a second call does nothing. False for an empty id, else true once it has run: a step that
/// fails is logged, the others run all the same, and a record whose step failed is left as it is stored.
Task<bool> InitializeOnLoad(std::string userId);
/// After a sign-in: forgets the item, buff and screen models and loads every record again, the cloud's copy first.
/// No save runs meanwhile.
Task<bool> PlatformLinkInitialize();
/// For a player whose records were not found: signs in if the start could not, and loads every record again as the
/// start does, so that each one that the cloud has yet to answer for asks it once more. No save runs meanwhile.
Task<> SearchAgain();
/// Raised at the end of either, before any save: whoever keeps a record or its storage has to look it up again.
Signal<>& OnRecordsReplaced();
bool IsInitialized();
/// Whether a save takes in the live items and buffs, which it does not while their load is under way or has failed.
bool IsInventoryLoaded();
/// The folder of the player's records; the data folder itself before a player is known.
std::filesystem::path RecordFolder();

/// The jobs behind GameService's saves, which are the way to run them.
/// Brings each record of the set up to date with the running game, then writes them all or none.
Task<> SaveRecords(RecordSet records);
/// Before a save writes the record of `type`, `copy` puts the running game's state into its storage, as the item and
/// buff models are copied into theirs. One per type; a later call replaces it.
void CopyLiveBeforeSave(Brel::StoredType type, std::function<void(RecordStorage&)> copy);
Task<> SaveAllData();

/// File and cloud names are digests of `name`, of the player id and of the signed-in account.
DataStorageConfig CreateStorageConfig(const Brel::StoredType& type, std::string_view name);
using RecordMaker = std::shared_ptr<Brel::IDataSource> (*)();
/// Finds, loads or makes the storage of a record that is none of the eight. See GameService::LoadOrCreateDataStorage.
Task<std::shared_ptr<RecordStorage>> LoadOrCreate(Brel::StoredType type, RecordMaker make);

}  // namespace Orvane::UserDataReader
