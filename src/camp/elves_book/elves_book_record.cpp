/*
 * Describes the creature book's two breed lists for the tree and binary forms of the save, and
 * stores and fetches them under one key.
 */
#include "camp/elves_book/elves_book_record.h"

#include "services/save/qz_save_load.h"
#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

void SaveData_ElvesBook::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ElvesBook::Keys;
    fields.Add(Key::SeenBreeds, seenBreeds);
    fields.Add(Key::DiscoveredBreeds, discoveredBreeds);
}

void SaveData_ElvesBook::DescribeStream(BinaryFields& fields) {
    // Breeds travel through the stream as codes and come back as ids. One description serves both
    // directions, so the order, seen before discovered, is part of the format.
    if (fields.Version(Format) >= 1) {
        fields.AddCodes(seenBreeds, RecordLookups::BreedCode, RecordLookups::BreedId);
        fields.AddCodes(discoveredBreeds, RecordLookups::BreedCode, RecordLookups::BreedId);
    }
}

// The book's file among the player's files, which the backup carries after the trips home.
namespace {

constexpr int kBackupPlace = 8;

// Set during static initialisation for the sake of the registration; nothing reads the flag.
[[maybe_unused]] const bool kRow = QzSaveLoad::AddRecordRow(
    {.key = QzSaveLoad::kDragonBook, .place = kBackupPlace, .make = []() -> Shared<ISyncObject> {
         return MakeShared<SaveData_ElvesBook>();
     }});

} // namespace

void QzSaveLoad::SaveDragonBook(const Shared<SaveData_ElvesBook>& data) {
    Save(data, kDragonBook);
}

Shared<SaveData_ElvesBook> QzSaveLoad::LoadDragonBook() {
    return Load<SaveData_ElvesBook>(kDragonBook);
}
