/*
 * `StoredKeyBase` lists the declared keys, and the backup takes its part of them by place. The
 * first test holds that list to unique names, unbroken places and fixed counts by type. The second
 * writes through the typed keys and reads back through `SaveUtils`, which pins the names and
 * formats under which players' values are saved.
 */
#include "platform/storage/stored_key.h"
#include "services/cloud/cloud_backup.h"
#include "support/test_host.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

TEST(StoredKeys, TakeEachPlaceOfTheBackupOnceAndAreEachDeclaredOnce) {
    std::set<std::string> names;
    for (const StoredKeyBase::Declaration& key : StoredKeyBase::Declared())
        EXPECT_TRUE(names.insert(key.name).second) << key.name << " is declared twice";

    const std::vector<StoredKeyBase::Declaration> carried = StoredKeyBase::BackedUpKeys();
    std::map<StoredType, int> types;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        // Places count from 1 in list order, so the first key must hold place 1. A place left out
        // or used twice fails here and names the key.
        EXPECT_EQ(carried[i].backupPlace, static_cast<int>(i) + 1) << carried[i].name;
        ++types[carried[i].type];
    }
    // The counts by type below add up to this: 59 + 35 + 29 + 18 = 141. A key added to the backup
    // changes both checks.
    EXPECT_EQ(carried.size(), 141u);
    EXPECT_THAT(
        types, testing::UnorderedElementsAre(testing::Pair(StoredType::String, 59), testing::Pair(StoredType::Int, 35),
                                             testing::Pair(StoredType::Bool, 29), testing::Pair(StoredType::Long, 18)));
    EXPECT_EQ(CloudBackup::RawKeyTypes().Keys().front(), "Save_Tip_ElfHouse");
    EXPECT_EQ(CloudBackup::RawKeyTypes().Keys().back(), "bp_kept_steps");
}

using StoredKeyValues = HostedTest;

// The same bytes as the store's own calls, so that moving a key onto a constant keeps what was saved under it.
TEST_F(StoredKeyValues, ReadAndWriteAsTheStoreDoes) {
    const StoredFlag flag{"test_flag"};
    const StoredLong ticks{"test_ticks"};
    const StoredFloat share{"test_share"};
    const StoredFamily<std::string> times{"test_Pack", "_BuyTime"};
    EXPECT_FALSE(flag.Exists());
    // The argument is what an absent key reads as; nothing has been stored yet.
    EXPECT_TRUE(flag.Get(true));
    flag.Set(true);
    ticks.Set(639'086'112'000'000'000);
    share.Set(0.25f);
    // A family puts the argument between its two texts: 2 gives `test_Pack2_BuyTime`.
    times(2).Set("17");
    // A flag is stored as the integer 1 and a float as text, so 0.25 reads back as a string.
    EXPECT_EQ(SaveUtils::GetInt("test_flag"), 1);
    EXPECT_EQ(SaveUtils::GetLong("test_ticks"), 639'086'112'000'000'000);
    EXPECT_EQ(SaveUtils::GetString("test_share"), "0.25");
    EXPECT_EQ(SaveUtils::GetString("test_Pack2_BuyTime"), "17");
    times(2).Delete();
    EXPECT_FALSE(SaveUtils::HasKey("test_Pack2_BuyTime"));
}

} // namespace
