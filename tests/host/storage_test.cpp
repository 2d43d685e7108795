#include "engine/storage/database.h"
#include "engine/system/preferences.h"
#include "game/game.h"
#include "host/host.h"
#include "host/services/storage_service.h"
#include "host/storage/key_value_store.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/files.h"
#include "platform/storage/save_utils.h"
#include "support/platform_test.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;
using host::StorageService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using StorageTest = PlatformTest;

// While it lives, no file can grow or be written past its first byte, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{1, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }

private:
    rlimit m_limit{};
};

// Root may write anywhere, unless it gives that up.
void ObeyFilePermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, capabilities);
}

TEST_F(StorageTest, ValuesOfEveryTypeSurviveARestart) {
    const std::string text("a|b\0'; DROP TABLE entries; 庭", 30);
    SaveUtils::SetString("text", text);
    SaveUtils::SetString("empty", "");
    SaveUtils::SetInt("int", -7);
    SaveUtils::SetLong("long", 9'000'000'000);
    SaveUtils::SetBool("bool", true);
    SaveUtils::SetFloat("float", 16777216.0f);
    SaveUtils::SetInt("gone", 1);
    Tick();
    SaveUtils::DeleteKey("gone");
    device.Restart();

    EXPECT_EQ(SaveUtils::GetString("text"), text);
    EXPECT_EQ(SaveUtils::GetString("empty", "default"), "");
    EXPECT_EQ(SaveUtils::GetInt("int"), -7);
    EXPECT_EQ(SaveUtils::GetLong("long"), 9'000'000'000);
    EXPECT_TRUE(SaveUtils::GetBool("bool"));
    EXPECT_EQ(SaveUtils::GetString("float"), "1.677722E+07");
    EXPECT_EQ(SaveUtils::GetFloat("text", 2.5f), 2.5f);
    EXPECT_EQ(SaveUtils::GetInt("text", 4), 4);
    EXPECT_FALSE(SaveUtils::HasKey("gone"));
}

TEST_F(StorageTest, WipingTheGameKeepsPreferencesAndTheAccount) {
    TestHost::SignIn();
    engine::Preferences::SetString("language", "de");
    engine::Preferences::SetFloat("zoom", 1.5f);
    SaveUtils::SetInt("coins", 5);
    Tick();
    SaveUtils::DeleteAll();
    device.Restart();

    EXPECT_FALSE(SaveUtils::HasKey("coins"));
    EXPECT_TRUE(FirebaseSystem::Instance().IsFirebaseLinked());
    EXPECT_EQ(engine::Preferences::GetString("language"), "de");
    EXPECT_EQ(engine::Preferences::GetFloat("zoom"), 1.5f);
}

TEST_F(StorageTest, AKillKeepsWholeFramesOnly) {
    device.Stop();
    const pid_t child = fork();
    if (child == 0) {
        device.Restart();
        SaveUtils::SetInt("level", 1);
        SaveUtils::SetInt("coins", 10);
        // The next frame's end waits for this one's writes.
        Tick(2);
        SaveUtils::DeleteAll();
        SaveUtils::SetInt("level", 2);
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    device.Restart();
    EXPECT_EQ(SaveUtils::GetInt("level"), 1);
    EXPECT_EQ(SaveUtils::GetInt("coins"), 10);
}

// The store keeps few of the file's pages in memory, so that a garden's record is written through them in many steps:
// a kill while one is being written leaves the one before, or the new one, whole.
TEST_F(StorageTest, AValueFarLargerThanThePagesKeptInMemoryIsStoredWhole) {
    const auto garden = [](char first) {
        std::string text(3 << 20, first);
        for (std::size_t i = 0; i < text.size(); i += 4093)
            text[i] = static_cast<char>('a' + i % 26);
        return text;
    };
    SaveUtils::SetString("garden", garden('x'));
    Tick(2);
    device.Restart();
    ASSERT_EQ(SaveUtils::GetString("garden"), garden('x'));

    device.Stop();
    const pid_t child = fork();
    if (child == 0) {
        device.Restart();
        SaveUtils::SetString("garden", garden('y'));
        Tick();
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    device.Restart();
    const std::string stored = SaveUtils::GetString("garden");
    EXPECT_TRUE(stored == garden('x') || stored == garden('y')) << stored.substr(0, 16);
}

// A game's frame does not wait for a commit that the disk is slow to take: the frames that end meanwhile are written
// together with a later one, whole, and a frame's end that waits for the disk finds them all in the file. Nor does a
// preference saved at once meanwhile wait: it goes with them.
TEST_F(StorageTest, AFrameDoesNotWaitForASlowDiskAndWhatEndedMeanwhileFollowsWhole) {
    device.framesWaitForTheDisk = false;
    device.Restart();
    const fs::path file = device.DataFolder() / StorageService::FileName;
    const auto stored = [&](const char* key) { return host::KeyValueStore(file)["game"].Get<std::int64_t>(key); };
    SaveUtils::SetInt("coins", 1);
    SaveUtils::SetInt("gems", 1);
    Tick(2);
    host::Host::Current()->FinishWriting();
    {
        // Another connection's write holds the store's writer up, as a slow disk would.
        engine::Database slowDisk(file, engine::Database::Access::ReadWrite);
        slowDisk.Run("BEGIN IMMEDIATE");
        SaveUtils::SetInt("coins", 2);
        Tick();
        const auto began = std::chrono::steady_clock::now();
        SaveUtils::SetInt("coins", 3);
        SaveUtils::SetInt("gems", 3);
        engine::Preferences::SetString("chosen", "yes");
        engine::Preferences::Save();
        Tick(5);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        slowDisk.Run("ROLLBACK");
    }
    host::Host::Current()->FinishWriting();
    EXPECT_EQ(stored("coins"), 3);
    EXPECT_EQ(stored("gems"), 3);
    EXPECT_EQ(host::KeyValueStore(file)["preferences"].Get<std::string>("chosen"), "yes");
}

// The journal is copied into the file by a thread of the store's own, which takes the commits' place in that.
TEST_F(StorageTest, WhatIsCommittedReachesTheFileWhileTheGameRuns) {
    const fs::path file = device.DataFolder() / StorageService::FileName;
    for (int frame = 0; frame < 150; ++frame) {
        SaveUtils::SetString(fmt::format("level{}", frame % 10),
                             std::string(64 * 1024, static_cast<char>('a' + frame % 26)));
        Tick();
    }
    // That thread's turn comes by the clock on the wall, which frames that do no work hardly move.
    EXPECT_TRUE(device.RunUntil([&] { return fs::file_size(file) > 512 * 1024; })) << fs::file_size(file) << " bytes";
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceAndRetried) {
    const fs::path file = device.DataFolder() / StorageService::FileName;
    const auto stored = [&] { return host::KeyValueStore(file)["game"].Get<std::int64_t>("coins"); };
    SaveUtils::SetInt("coins", 1);
    // A frame's writes are written while the next frame runs.
    Tick(2);
    {
        const FullDisk fullDisk;
        SaveUtils::SetInt("coins", 2);
        Tick(3 * StorageService::FramesBetweenRetries);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_THAT(device.desktop->notices, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(SaveUtils::GetInt("coins"), 2);
    EXPECT_EQ(stored(), 1);

    Tick(StorageService::FramesBetweenRetries);
    EXPECT_EQ(stored(), 2);
}

// A commit in the background that failed is written with the changes made after it, as one.
TEST_F(StorageTest, ACommitThatFailedInTheBackgroundIsWrittenWithTheNext) {
    const fs::path file = device.DataFolder() / "other.db";
    host::KeyValueStore store(file);
    store["game"].Set("a", std::int64_t{1});
    {
        const FullDisk fullDisk;
        store.CommitInTheBackground();
        EXPECT_THROW(store.FinishBackgroundCommit(), engine::DatabaseError);
    }
    store["game"].Set("b", std::int64_t{2});
    store.CommitInTheBackground();
    store.FinishBackgroundCommit();
    EXPECT_EQ(store.CommitsStored() + 1, store.CommitsBegun());
    host::KeyValueStore read(file);
    EXPECT_EQ(read["game"].Get<std::int64_t>("a"), 1);
    EXPECT_EQ(read["game"].Get<std::int64_t>("b"), 2);
}

// The thread that writes a commit shares its values with the store: a value set anew, removed or wiped while it writes
// leaves the commit as it was taken, and reaches the file with the next.
TEST_F(StorageTest, ValuesChangedWhileTheirCommitIsWrittenReachTheFileWithTheNext) {
    const fs::path file = device.DataFolder() / "other.db";
    host::KeyValueStore store(file);
    const std::string level(1 << 20, 'x');
    store["game"].Set("level", level);
    store["game"].Set("coins", std::int64_t{5});
    store["other"].Set("note", std::string("kept"));
    store.CommitInTheBackground();
    store["game"].Set("level", std::string("changed"));
    store["game"].Remove("coins");
    store["other"].Clear();
    store.FinishBackgroundCommit();
    {
        host::KeyValueStore read(file);
        EXPECT_EQ(read["game"].Get<std::string>("level"), level);
        EXPECT_EQ(read["game"].Get<std::int64_t>("coins"), 5);
        EXPECT_EQ(read["other"].Get<std::string>("note"), "kept");
    }
    EXPECT_EQ(store["game"].Get<std::string>("level"), "changed");
    store.CommitInTheBackground();
    store.FinishBackgroundCommit();
    host::KeyValueStore read(file);
    EXPECT_EQ(read["game"].Get<std::string>("level"), "changed");
    EXPECT_EQ(read["game"].Find("coins"), nullptr);
    EXPECT_EQ(read["other"].Find("note"), nullptr);
}
TEST_F(StorageTest, AReadOnlyFolderStillLoads) {
    ObeyFilePermissions();
    SaveUtils::SetInt("coins", 1);
    device.Stop();
    fs::permissions(device.DataFolder(), fs::perms::owner_write, fs::perm_options::remove);
    device.Restart();
    EXPECT_EQ(SaveUtils::GetInt("coins"), 1);

    SaveUtils::SetInt("coins", 2);
    // The failure is known at the end of the next frame, which waits for the write.
    Tick(2);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    fs::permissions(device.DataFolder(), fs::perms::owner_write, fs::perm_options::add);
    device.Restart();
    EXPECT_EQ(SaveUtils::GetInt("coins"), 2);
}

TEST_F(StorageTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    const fs::path file = device.DataFolder() / StorageService::FileName;
    for (const char filler : {'1', '2'}) {
        device.Stop();
        std::ofstream(file) << std::string(5000, filler);
        device.Restart();
        SaveUtils::SetInt("coins", 3);
    }
    device.Restart();

    EXPECT_EQ(SaveUtils::GetInt("coins"), 3);
    EXPECT_EQ(Qelm::ReadFile(file.string() + ".damaged-1"), std::string(5000, '1'));
    EXPECT_EQ(Qelm::ReadFile(file.string() + ".damaged-2"), std::string(5000, '2'));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(device.desktop->notices, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(StorageTest, ASecondGameOnTheSameFolderIsRefused) {
    const auto lock = [&] { host::FolderLock second(device.DataFolder()); };
    EXPECT_THAT(lock, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    device.Stop();
    EXPECT_NO_THROW(lock());
}

struct SavesOnQuit : Component {
    void OnApplicationQuit() override { SaveUtils::SetBool("saved", true); }
};

TEST_F(StorageTest, ASaveOnQuitIsStoredThoughTheListenerHearsOfTheQuitFirst) {
    if (Game::Instance())
        GTEST_SKIP()
            << "an earlier test in this process left a game up, which would hear of the quit too and never make "
               "its singletons again for the tests that follow";
    SceneObject::Create()->AddComponent<SavesOnQuit>();
    engine::World::NotifyQuit();
    Tick();
    EXPECT_FALSE(SaveUtils::HasKey("saved")) << "the bridge has ended";
    device.Restart();
    EXPECT_TRUE(SaveUtils::GetBool("saved"));
}

} // namespace
