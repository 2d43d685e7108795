#include "camp/elves_book/elves_book_record.h"

#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

void SaveData_ElvesBook::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ElvesBook::Keys;
    fields.Add(Key::SeenBreeds, seenBreeds);
    fields.Add(Key::DiscoveredBreeds, discoveredBreeds);
}

void SaveData_ElvesBook::DescribeStream(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.AddCodes(seenBreeds, RecordLookups::BreedCode, RecordLookups::BreedId);
        fields.AddCodes(discoveredBreeds, RecordLookups::BreedCode, RecordLookups::BreedId);
    }
}
