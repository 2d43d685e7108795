/*
 * Takes a game through the cloud and back: the store is packed into a backup, sent by
 * ServerManager, and restored on a second test device. Other tests hand the game a file or a reply
 * of their own through the platform bridge and check what is accepted, what is refused and what
 * happens to the file. SaveUtils holds the game under test, while TestHost plays the device and
 * the cloud, counts calls and injects faults. Requests finish over several frames, so the helpers
 * run Tick(30) before they look at a result.
 */
#include "services/cloud/server_manager.h"

#include "engine/values/encoding.h"
#include "engine/values/guid.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "services/cloud/cloud_backup.h"
#include "support/engine_test.h"
#include "support/test_host.h"
#include "support/world_aside.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

class CloudSave : public EngineTest {
protected:
    CloudSave() {
        // The cloud's own manager stays awake, where a game left up had made it.
        ServerManager::Instance()->Object()->SetActive(true);
        TestHost::SignIn();
        // Field 10 of this record is the premium balance: after a restore it comes back as
        // play_base_premium, here 42.
        SaveUtils::SetString("_playerData", R"({"10":42})");
        // Text that does not compress stands in for the bulk of a garden.
        while (bulk.size() < 30'000) {
            // Random identifiers are mostly hex digits of four bits each, so gzip can at best
            // about halve them. 30,000 characters stay above 10,000 bytes, while a much smaller
            // save is refused.
            bulk += engine::Guid::NewGuid().ToString();
        }
        SaveUtils::SetString("ElfStoreHouse_Eggs", bulk);
    }

    // Returns what the callbacks reported. They append instead of assigning, so a callback that
    // ran twice would give "sentsent" and both together "sentfailed"; an empty result means that
    // neither came within 30 frames. The text is shared because the callbacks may be kept after
    // this method has returned.
    std::string Upload() {
        const auto outcome = MakeShared<std::string>();
        ServerManager::Instance()->SendAutoSaveInfo([outcome] { *outcome += "sent"; },
                                                    [outcome] { *outcome += "failed"; });
        Tick(30);
        return *outcome;
    }

    // The automatic check of a new scene; true when it sent something.
    bool CheckAnew() {
        const std::size_t before = Uploads();
        // One instance runs the automatic check only once, so the old one is destroyed and given a
        // frame to go; the next Instance() then makes a fresh one.
        Destroy(ServerManager::Instance()->Object());
        Tick();
        ServerManager::Instance()->CheckAndUploadRoutine();
        Tick(30);
        return Uploads() > before;
    }

    // Counts attempts, including those the host was told to fail.
    std::size_t Uploads() const { return device.CallsOf("uploadSave").size(); }

    // Answers a download with this file in place of the cloud's.
    void Deliver(const fs::path& file) {
        // The order matters: the host is silenced first, then the game asks, and only then does
        // the hand-made answer arrive. Without the request the answer would be ignored.
        device.SetFault("downloadSave", host::Fault::NeverAnswer);
        ServerManager::Instance()->LoadGameSaveData();
        device->GetBridge().Send("onDownloadSuccess", "all|" + file.string());
        Tick(30);
    }

    static fs::path WriteBackup(const fs::path& folder, const std::string& text) {
        fs::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. An earlier backup.gz in the same folder is
        // overwritten.
        std::ofstream(folder / "backup.gz", std::ios::binary)
            << engine::BytesToString(engine::GzipCompress(engine::AsBytes(text)));
        return folder / "backup.gz";
    }

    // A game that an earlier test in this process left up sleeps meanwhile, where its home, once this test's device
    // had signed in, asked the cloud for its mail and stored the player's tag that came back among the store's keys.
    const WorldAside aside;
    // Declared after aside, so it is built when the other world already sleeps and is gone before
    // that world wakes.
    TestHost device;
    std::string bulk;
};

} // namespace

TEST_F(CloudSave, ABackupReplacesTheWholeGameOnAnotherDevice) {
    SaveUtils::SetInt("Level", 7);
    SaveUtils::SetBool("tutor_tap_coin", true);
    // Doubles near this value lie 128 apart, so the final 1 survives only if the number travels as
    // an integer all the way.
    SaveUtils::SetLong("FT_EndDate", 639'000'000'000'000'001);
    SaveUtils::SetString("Level_Home_stats", R"({"0":3})");
    ASSERT_EQ(Upload(), "sent");
    PlatformSdk::Instance().SignInWithPlayGames();
    Tick(30);

    device.Start("tablet");
    PlatformSdk::Instance().SignInWithPlayGames();
    Tick(30);
    // Progress of the tablet's own, which the restore must not merge: the isle record has to
    // vanish and 999 has to become the backup's 42.
    SaveUtils::SetString("Level_1_1", "{}");
    SaveUtils::SetInt("play_base_premium", 999);
    ServerManager::Instance()->LoadGameSaveData();
    Tick(30);

    EXPECT_EQ(SaveUtils::GetInt("Level"), 7);
    EXPECT_TRUE(SaveUtils::GetBool("tutor_tap_coin"));
    EXPECT_EQ(SaveUtils::GetLong("FT_EndDate"), 639'000'000'000'000'001);
    EXPECT_EQ(SaveUtils::GetString("ElfStoreHouse_Eggs"), bulk);
    EXPECT_EQ(QzSyncObject(SaveUtils::GetString("Level_Home_stats")).GetInt(0), 3);
    EXPECT_EQ(SaveUtils::GetInt("play_base_premium"), 42);
    // Level_1_1 was on the tablet only and is removed; the others must not appear as a side effect
    // of saving or restoring.
    for (const char* absent : {"Level_1_1", "_BringHome", "Match3_EnergyCount", "myselfTag"}) {
        EXPECT_FALSE(SaveUtils::HasKey(absent)) << absent;
    }
    // The downloaded file is deleted once it has been restored.
    EXPECT_TRUE(fs::is_empty(PlatformSdk::Instance().GetDownloadFolder()));
}

// The isles' records go with the game beside the fixed list of records; a backup without them restores as before, and
// one whose isle record is broken or is not an isle's restores the rest.
TEST_F(CloudSave, TheIslesRecordsComeBackWithTheGame) {
    for (const char* isle : {"Level_1_1", "Level_1_4_Challenge"}) {
        // This registry decides which ids are isles. It is static and stays filled across the
        // change of device, so the test clears it at the end.
        LevelDataManager::LevelData_.Set(isle, MakeShared<LevelData>());
    }
    const auto home = MakeShared<LevelData>();
    home->IsAHomeArea = true;
    LevelDataManager::LevelData_.Set("Level_Home2", home);
    // Mixes numbers with a boolean and is compared as text, so the record has to come back
    // unchanged and not rewritten from parsed values.
    const std::string stats = R"({"0":1,"1":0,"2":2,"8":true})";
    SaveUtils::SetString("Level_1_1_stats", stats);
    // An isle has records under its id and under its id with "_stats"; this one uses the plain id.
    SaveUtils::SetString("Level_1_4_Challenge", R"({"0":3})");
    SaveUtils::SetString("Level_Home2_stats", R"({"0":3})");
    ASSERT_EQ(Upload(), "sent");
    PlatformSdk::Instance().SignInWithPlayGames();
    Tick(30);
    device.Start("tablet");
    PlatformSdk::Instance().SignInWithPlayGames();
    Tick(30);
    // Known to the tablet alone, and its name is the start of a registered isle's id. It must go
    // with the rest of the old game.
    SaveUtils::SetString("Level_1_4", "{}");
    ServerManager::Instance()->LoadGameSaveData();
    Tick(30);
    EXPECT_EQ(SaveUtils::GetString("Level_1_1_stats"), stats);
    EXPECT_EQ(SaveUtils::GetString("Level_1_4_Challenge"), R"({"0":3})");
    EXPECT_FALSE(SaveUtils::HasKey("Level_1_4") || SaveUtils::HasKey("Level_1_1"));
    EXPECT_FALSE(SaveUtils::HasKey("Level_Home2_stats")) << "a home's records are not an isle's";

    // Of the five names listed, only Level_1_1 is restored: Level_1_1_stats holds cut-off JSON,
    // myselfTag is no isle's record, Level_9_9 is not registered and 7 is not a name.
    // Level_1_4_Challenge, restored a moment ago, goes because this backup does not have it.
    Deliver(
        WriteBackup(PlatformSdk::Instance().GetDownloadFolder(),
                    R"({"_playerData":"{\"10\":1}","Level_1_1_stats":"{\"0\":","Level_1_1":"{}","myselfTag":"x",)"
                    R"("Level_9_9":"{}","__isle_records":["Level_1_1_stats","Level_1_1","myselfTag","Level_9_9",7]})"));
    EXPECT_EQ(SaveUtils::GetInt("play_base_premium"), 1);
    EXPECT_EQ(SaveUtils::GetString("Level_1_1"), "{}");
    for (const char* absent : {"Level_1_1_stats", "myselfTag", "Level_9_9", "Level_1_4_Challenge"}) {
        EXPECT_FALSE(SaveUtils::HasKey(absent)) << absent;
    }
    LevelDataManager::LevelData_.Clear();
}

TEST_F(CloudSave, TheBackupListsRawKeysThenFieldsThenRecords) {
    const std::string text = CloudBackup::BuildText();
    // The fixture sets neither key, so a backup writes defaults for missing values instead of
    // leaving them out.
    EXPECT_TRUE(text.starts_with("{\n  \"Save_Tip_ElfHouse\": false,\n  \"Match3_InfiniteEnergy_EndTime\": 0,\n"));
    const Json backup = Json::Parse(text);
    // The expected order is built from the backup's own lists: the raw keys, the two lists
    // themselves, then the fields. The whole key list is compared, so a member that no list names,
    // or a listed one that is missing, fails the test.
    auto members = backup.Get<std::vector<std::string>>("__raw_keys");
    members.insert(members.end(), {"__raw_keys", "__fields"});
    engine::AddRange(members, backup.Get<std::vector<std::string>>("__fields"));
    EXPECT_EQ(backup.Members().Keys(), members);
    EXPECT_EQ(backup["__fields"].Count(), 17);
}

// Goes through three refusals, by size, by an unreadable record and by the remote switch. Each is
// lifted before the next is tried, so that only one applies at a time, and the final count shows
// that nothing reached the host.
TEST_F(CloudSave, WhatMustNotBeSentFailsAtOnce) {
    SaveUtils::SetString("ElfStoreHouse_Eggs", "too small");
    EXPECT_EQ(Upload(), "failed");
    // The automatic check stores nothing for it, so that the next scene tries again.
    ServerManager::LastUploadKey.Set(1);
    // With this sign of progress and a last upload as far back as 1, the automatic check is due;
    // only the save's size can hold it back. The 1 must still be there afterwards.
    SaveUtils::SetInt("LUGS_Power", -1);
    EXPECT_FALSE(CheckAnew());
    EXPECT_EQ(ServerManager::LastUploadKey.Get(), 1);

    SaveUtils::SetString("ElfStoreHouse_Eggs", bulk);
    // JSON cut off in the middle: one unreadable record stops the whole upload.
    SaveUtils::SetString("Level_Home", R"({"0":12,"1":{)");
    EXPECT_EQ(Upload(), "failed");

    SaveUtils::DeleteKey("Level_Home");
    FirebaseSystem::Instance().SetForbidUploadCloudData(true);
    EXPECT_EQ(Upload(), "failed");
    ServerManager::LastUploadKey.Set(1);
    SaveUtils::SetInt("LUGS_Power", -1);
    EXPECT_FALSE(CheckAnew());
    EXPECT_EQ(ServerManager::LastUploadKey.Get(), 1);
    EXPECT_EQ(Uploads(), 0U);
}

// An automatic upload needs an elapsed interval and progress since the last one. The first check
// only starts the interval, 3 days long. After 2.9 days it is too early; at 3.1 days it is due,
// but the instance in place has already had its check.
TEST_F(CloudSave, TheAutomaticUploadWaitsForTheIntervalAndForProgress) {
    const auto wait = [](double days) { engine::DeviceClock::Advance(engine::TimeSpan::FromDays(days)); };
    const auto makeProgress = [] { SaveUtils::SetInt("LUGS_Power", -1); };
    makeProgress();
    EXPECT_FALSE(CheckAnew());
    wait(2.9);
    EXPECT_FALSE(CheckAnew());
    wait(0.2);
    ServerManager::Instance()->CheckAndUploadRoutine();
    EXPECT_EQ(Uploads(), 0U) << "one instance checks only once";

    device.SetFault("uploadSave", host::Fault::Fail);
    // The failed attempt counts as an upload and restarts the interval, so the check after it
    // stays quiet even though the host works again. The progress is kept, and 3 days later it is
    // sent without being made anew.
    EXPECT_TRUE(CheckAnew());
    device.SetFault("uploadSave", host::Fault::None);
    EXPECT_FALSE(CheckAnew()) << "a failure waits a whole interval";
    wait(3);
    EXPECT_TRUE(CheckAnew());
    // After a success the interval grows to 6 days: 6 x 86,400 = 518,400 seconds. That is why the
    // next wait is 7 days, and then only the missing progress holds the upload back.
    EXPECT_EQ(SaveUtils::GetInt("LUGS_UploadInterval"), 518'400);

    wait(7);
    EXPECT_FALSE(CheckAnew());
    makeProgress();
    EXPECT_TRUE(CheckAnew());
}

TEST_F(CloudSave, ABrokenDownloadLeavesTheStoreUntouched) {
    const std::string player = R"("_playerData":"{\"10\":1}")";
    const std::string before = CloudBackup::BuildText();
    // Inputs that must be refused as a whole: text that is not an object, a missing player record
    // or one without its balance, a key list that is not a list or names a key without a value,
    // and records that are cut off or of the wrong kind. Each file is deleted even though nothing
    // is taken from it.
    for (const std::string& text : std::vector<std::string>{
             "not json", "[]", "{}", R"({"_playerData":"{}"})", "{" + player + R"(,"__raw_keys":7})",
             "{" + player + R"(,"__raw_keys":["myselfTag"]})", "{" + player + R"(,"Level_Home":"{\"0\":"})",
             "{" + player + R"(,"ADShop":"{}"})", "{" + player + R"(,"Tutorial":5})"}) {
        const fs::path file = WriteBackup(PlatformSdk::Instance().GetDownloadFolder(), text);
        Deliver(file);
        // The backup text covers the whole saved game, so comparing it before and after shows that
        // no part was restored.
        EXPECT_EQ(CloudBackup::BuildText(), before) << text;
        EXPECT_FALSE(fs::exists(file));
    }

    // Here the backup as a whole is good and only single raw keys are dropped: "7" is text where a
    // number belongs, 5,000,000,000 does not fit 32 bits (at most 2,147,483,647), and "other" is
    // not a key of the game. FT_Points alone comes through.
    Deliver(WriteBackup(
        PlatformSdk::Instance().GetDownloadFolder(),
        "{" + player +
            R"(,"Level":"7","ES_EventCoins":5000000000,"FT_Points":2,"other":1,"__raw_keys":["Level","ES_EventCoins","FT_Points","other"]})"));
    EXPECT_EQ(SaveUtils::GetInt("FT_Points"), 2);
    EXPECT_FALSE(SaveUtils::HasKey("Level") || SaveUtils::HasKey("ES_EventCoins") || SaveUtils::HasKey("other"));
}

// A download is restored when the game asked for it, and once: another's, later, is left where it is.
TEST_F(CloudSave, OnlyTheDownloadAskedForIsRestored) {
    const fs::path folder = PlatformSdk::Instance().GetDownloadFolder();
    const std::string backup = R"({"_playerData":"{\"10\":1}","FT_Points":2,"__raw_keys":["FT_Points"]})";
    // Even a broken file uses up the request. The good one written next, at the same path,
    // therefore answers nothing and must be neither read nor deleted.
    Deliver(WriteBackup(folder, "not json"));
    const fs::path later = WriteBackup(folder, backup);
    device->GetBridge().Send("onDownloadSuccess", "all|" + later.string());
    Tick(30);
    EXPECT_TRUE(fs::exists(later));
    EXPECT_FALSE(SaveUtils::HasKey("FT_Points"));

    Deliver(later);
    EXPECT_EQ(SaveUtils::GetInt("FT_Points"), 2);
}

TEST_F(CloudSave, OnlyFilesOfTheDownloadFolderAreReadAndDeleted) {
    const fs::path downloads = PlatformSdk::Instance().GetDownloadFolder();
    // A sibling folder whose name starts with the download folder's name, so comparing paths as
    // mere text would take it for the inside.
    const fs::path outside = WriteBackup(downloads.string() + "2", R"({"_playerData":"{\"10\":1}"})");
    fs::create_directories(downloads);
    fs::create_symlink(outside, downloads / "link.gz");
    // Four paths that are no file of the folder: the sibling's file, the same file reached through
    // "..", a link inside that leads out, and the folder itself. Each must leave the balance at 42
    // and stay on disk.
    for (const fs::path& path : {outside, downloads / ".." / outside.parent_path().filename() / "backup.gz",
                                 downloads / "link.gz", downloads}) {
        Deliver(path);
        EXPECT_EQ(SaveUtils::GetString("_playerData"), R"({"10":42})") << path;
        EXPECT_TRUE(fs::exists(path));
    }
}

TEST_F(CloudSave, MetadataIsCheckedBeforeItIsShown) {
    const std::int64_t now = engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds();
    // Only the first reply passes; its numbers may come as text, as the stars do. The others each
    // carry one fault, such as a time an hour ahead, a size of 9999 where 10000 is accepted, no
    // fields at all, or a further part after a second bar.
    const std::vector<std::pair<std::string, std::string>> replies{
        {fmt::format(R"(all|{{"timestamp":{},"stars":"9999","size":10000}})", now), "valid"},
        {fmt::format(R"(all|{{"timestamp":{}}})", now + 3'600), "error"},
        {R"(all|{"timestamp":1748735999})", "error"},
        {R"(all|{"stars":0})", "error"},
        {R"(all|{"levels":10000})", "error"},
        {R"(all|{"size":9999})", "error"},
        {R"(all|{"sha256":""})", "error"},
        {"all|{}", "error"},
        {R"(all|{"stars":1}|more)", "error"},
    };
    // The host stays silent, so the reply sent by hand is the only one and the appended outcome
    // shows a single callback.
    device.SetFault("querySaveMeta", host::Fault::NeverAnswer);
    for (const auto& [reply, expected] : replies) {
        const auto outcome = MakeShared<std::string>();
        ServerManager::Instance()->QueryGameSaveMeta([outcome](const Json&) { *outcome += "valid"; },
                                                     [outcome](const std::string& reason) { *outcome += reason; });
        device->GetBridge().Send("onSaveMetaData", reply);
        Tick(30);
        EXPECT_EQ(*outcome, expected) << reply;
    }
}
