// A level's text is written on a worker while the game goes on; its save still reaches the disk whole and in order.

#include "data/definitions/match_object_definition.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "host/host.h"
#include "host/services/storage_service.h"
#include "host/storage/key_value_store.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/storage/save_utils.h"
#include "services/save/level_records.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"

#include <chrono>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using testing::ElementsAre, testing::HasSubstr;

namespace {

using BackgroundSave = PlatformTest;

// What the file holds now, as a launch after a kill would find it.
std::string Committed(const TestHost& device, const std::string& key) {
    host::KeyValueStore store(device.DataFolder() / host::StorageService::FileName);
    return store["game"].Get<std::string>(key);
}

TEST_F(BackgroundSave, HeldWritesReachTheStoreTogetherAndInTheirOrder) {
    SaveUtils::SetString("kept", "old");
    SaveUtils::SetString("level", "old");
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetInt("coins", 5);
        SaveUtils::SetStringLater("level", [] { return std::string("made on the worker"); });
        SaveUtils::DeleteKey("kept");
        // Within the save, reads see what it holds.
        EXPECT_EQ(SaveUtils::GetInt("coins"), 5);
        EXPECT_FALSE(SaveUtils::HasKey("kept"));
    }
    // A write after the save lands after it, though the worker may not have finished.
    SaveUtils::SetString("level", "newer");
    EXPECT_EQ(SaveUtils::GetString("level"), "newer");
    EXPECT_EQ(SaveUtils::GetLong("coins"), 5);
    EXPECT_FALSE(SaveUtils::HasKey("kept"));
    SaveUtils::StoreHeldWrites();
    device.Restart();
    EXPECT_EQ(SaveUtils::GetString("level"), "newer");
    EXPECT_EQ(SaveUtils::GetInt("coins"), 5);
}

// The worker is held back until the test lets it go: meanwhile the frames go on, and so do reads and writes of other
// keys, while the save, what was written after it and what was to follow its store all wait.
TEST_F(BackgroundSave, TheGameGoesOnWhileTheWorkerWorksAndWhatMustFollowTheSaveWaitsForIt) {
    SaveUtils::SetString("other", "kept");
    Tick();
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetInt("coins", 7);
        SaveUtils::SetStringLater("level", [gate] {
            gate.wait();
            return std::string("made on the worker");
        });
    }
    SaveUtils::SetString("paid", "claim");
    std::vector<std::string> seenByTheStep;
    SaveUtils::AfterStored([&] {
        Qelm::PlatformSdkBase& store = PlatformSdk::Instance();
        seenByTheStep = {std::to_string(store.MMGetIntValue("coins", -1)), store.MMGetStringValue("level", "missing"),
                         store.MMGetStringValue("paid", "missing")};
    });
    Tick(3);
    EXPECT_TRUE(seenByTheStep.empty());
    EXPECT_EQ(SaveUtils::GetString("other"), "kept");
    EXPECT_EQ(SaveUtils::GetInt("coins"), 7);
    EXPECT_EQ(SaveUtils::GetString("paid"), "claim");
    EXPECT_EQ(Committed(device, "paid"), "") << "a write after the save is not stored before it";
    EXPECT_EQ(Committed(device, "other"), "kept");

    open.set_value();
    ASSERT_TRUE(TestHost::RunUntil([&] { return !seenByTheStep.empty(); }));
    EXPECT_THAT(seenByTheStep, ElementsAre("7", "made on the worker", "claim"));
    Tick(); // A frame's commit reaches the file by the end of the next.
    EXPECT_EQ(Committed(device, "paid"), "claim") << "the step and the save are in the same frame's commit";
    EXPECT_EQ(Committed(device, "level"), "made on the worker");

    bool ran = false;
    SaveUtils::AfterStored([&] { ran = true; });
    EXPECT_TRUE(ran) << "with nothing held back, at once";
}

// What waits for the store, and so the game's play, comes in the same frame whether the worker is quick or slow.
TEST_F(BackgroundSave, ASaveIsStoredInTheSameFrameHoweverLongTheWorkerTakes) {
    for (const int workerMilliseconds : {0, 700}) {
        {
            const SaveUtils::HeldWrites held;
            SaveUtils::SetStringLater("level", [workerMilliseconds] {
                std::this_thread::sleep_for(std::chrono::milliseconds(workerMilliseconds));
                return std::string("made on the worker");
            });
        }
        bool stored = false;
        SaveUtils::AfterStored([&] { stored = true; });
        int frames = 0;
        for (; !stored && frames < 60; ++frames)
            Tick();
        EXPECT_EQ(frames, 30) << "with a worker that takes " << workerMilliseconds << " ms";
        Tick(); // A frame's commit reaches the file by the end of the next.
        EXPECT_EQ(Committed(device, "level"), "made on the worker");
        SaveUtils::SetString("level", "");
    }
}

TEST_F(BackgroundSave, AReadOfATextThatTheWorkerMakesWaitsForIt) {
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetStringLater("level", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::string("made on the worker");
        });
    }
    EXPECT_EQ(SaveUtils::GetString("level"), "made on the worker");
    EXPECT_TRUE(SaveUtils::HasKey("level"));
}

// Freeing a crowded garden's record takes long enough to be felt in a frame.
TEST_F(BackgroundSave, TheRecordBehindATextMadeOnTheWorkerIsFreedThere) {
    struct Record {
        explicit Record(std::thread::id* freedOn) : freedOn(freedOn) {}
        ~Record() { *freedOn = std::this_thread::get_id(); }
        std::thread::id* freedOn;
    };
    std::thread::id freedOn;
    {
        const SaveUtils::HeldWrites held;
        auto record = std::make_shared<Record>(&freedOn);
        SaveUtils::SetStringLater("level", [record] { return std::string("made on the worker"); });
    }
    SaveUtils::StoreHeldWrites();
    EXPECT_EQ(SaveUtils::GetString("level"), "made on the worker");
    EXPECT_NE(freedOn, std::thread::id());
    EXPECT_NE(freedOn, std::this_thread::get_id());
}

TEST_F(BackgroundSave, ATextThatCannotBeMadeLeavesItAndTheRestOfItsSaveUnsaved) {
    int steps = 0;
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetInt("before", 1);
        SaveUtils::SetStringLater("level", []() -> std::string { throw std::runtime_error("no room"); });
        SaveUtils::SetInt("after", 1);
    }
    SaveUtils::SetInt("later", 1);
    SaveUtils::AfterStored([&] { ++steps; });
    SaveUtils::StoreHeldWrites();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save level: no room")));
    EXPECT_EQ(SaveUtils::GetInt("before"), 1);
    EXPECT_FALSE(SaveUtils::HasKey("level"));
    EXPECT_FALSE(SaveUtils::HasKey("after"));
    EXPECT_EQ(SaveUtils::GetInt("later"), 1) << "a write after the save is its own";
    EXPECT_EQ(steps, 1);
}

class WritesForTheNextSave : public PlatformTest {
protected:
    // Ends the frame and waits until the file holds what it stored.
    void Written() {
        Tick();
        host::Host::Current()->FinishWriting();
    }
};

// A count of the garden's work waits for the save that holds the board: until then reads see it and the file does not,
// so that a kill takes back the count with the work; the save then stores both in one commit.
TEST_F(WritesForTheNextSave, AWriteReachesTheFileWithTheSave) {
    SaveUtils::SetString("goal", "2 merges");
    {
        const SaveUtils::WithNextSave kept;
        SaveUtils::SetString("goal", "3 merges");
    }
    EXPECT_EQ(SaveUtils::GetString("goal"), "3 merges");
    Written();
    EXPECT_EQ(Committed(device, "goal"), "2 merges");
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetStringLater("board", [] { return std::string("merged"); });
        SaveUtils::TakeWritesForThisSave();
    }
    SaveUtils::StoreHeldWrites();
    Written();
    EXPECT_EQ(Committed(device, "board"), "merged");
    EXPECT_EQ(Committed(device, "goal"), "3 merges");
}

// Made while an earlier save waits for the worker, the count still waits for the next save, and not for that one,
// which holds the board as it was before the work.
TEST_F(WritesForTheNextSave, AWriteWaitsPastTheSaveBeforeIt) {
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetStringLater("board", [] { return std::string("before the merge"); });
    }
    {
        const SaveUtils::WithNextSave kept;
        SaveUtils::SetString("goal", "3 merges");
    }
    SaveUtils::StoreHeldWrites();
    Written();
    EXPECT_EQ(Committed(device, "board"), "before the merge");
    EXPECT_EQ(Committed(device, "goal"), "");
    EXPECT_EQ(SaveUtils::GetString("goal"), "3 merges");
}

// A write over a waiting one, such as a claim's mark in the record that holds a goal's count, carries the count with
// it: it brings the save forward, and the two reach the file in its commit. Inside a save there is nothing to bring.
TEST_F(WritesForTheNextSave, AWriteOverAWaitingOneBringsTheSaveForward) {
    static int saves = 0;
    saves = 0;
    SaveUtils::SetSaveForWaitingWrites(+[](const std::function<void()>& write) {
        ++saves;
        const SaveUtils::HeldWrites held;
        write();
        SaveUtils::SetString("board", "merged");
        SaveUtils::TakeWritesForThisSave();
    });
    {
        const SaveUtils::WithNextSave kept;
        SaveUtils::SetString("goal", "3 merges");
        SaveUtils::SetString("other count", "1");
    }
    SaveUtils::SetString("goal", "3 merges, claimed");
    EXPECT_EQ(saves, 1);
    Written();
    EXPECT_EQ(Committed(device, "goal"), "3 merges, claimed");
    EXPECT_EQ(Committed(device, "other count"), "1");
    EXPECT_EQ(Committed(device, "board"), "merged");

    {
        const SaveUtils::WithNextSave kept;
        SaveUtils::SetString("goal", "4 merges");
    }
    {
        const SaveUtils::HeldWrites held;
        SaveUtils::SetString("goal", "4 merges, claimed");
    }
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(SaveUtils::GetString("goal"), "4 merges, claimed");
}

class KilledWhileSaving : public GameTest {
protected:
    // Clears what fog it can, heals the land and fills the free cells, for a large save.
    void Crowd() {
        for (const auto& area : engine::World::FindComponents<Component_FogArea>())
            area->DEBUG_UnfogInstantly();
        RunFor(10);
        for (const Ref<Cell>& cell : Board::Instance()->DeadCells)
            cell->TryInstantHeal();
        Tick(2);
        const Board& board = *Board::Instance();
        const std::string_view kinds[] = {"Dreamflower_1", "Bush_2", "Grass_3"};
        for (std::size_t i = 0; board.EmptyLivingCells.size() > 20; ++i)
            MatchObjectDefinition::GetDefinition(std::string(kinds[i % 3]))
                ->CreateInMetaCell(MakeShared<MetaCell>(board.EmptyLivingCells.back()));
    }

    // Plays on, saving the garden in every frame as its automatic save does, among the updates, with a new tally in
    // both the level and the player's record, until killed.
    [[noreturn]] void SaveUntilKilled(int readyPipe) {
        engine::World::On(engine::Phase::Input).Subscribe(&SaveWithNextTally);
        Tick(2);
        (void)write(readyPipe, "r", 1);
        for (;;)
            Tick();
    }

    static void SaveWithNextTally() {
        static int tally = 0;
        Game::Instance()->CurrentLevel->Points = ++tally;
        Monster::s_earnedAdditionalConcurrentHarvesters = tally;
        QzSaveLoad::AutoSaveLevel();
    }

    template <class Record>
    static Shared<ISyncObject> Make() {
        return MakeShared<Record>();
    }

    struct Stored {
        std::size_t objects = 0;
        int levelTally = -1;
        int playerTally = -1;
    };

    // What the file holds, read as the next launch reads it: a damaged record throws.
    Stored ReadStored() const {
        host::KeyValueStore store(device.DataFolder() / host::StorageService::FileName);
        const auto text = [&](const std::string& key) { return store["game"].Get<std::string>(key); };
        const auto level =
            QzSaveLoad::LoadFromString(Make<SaveData_Level>, "Level_Home", text("Level_Home")).As<SaveData_Level>();
        const auto player = QzSaveLoad::LoadFromString(Make<SaveData_PlayerData>, QzSaveLoad::kPlayerData,
                                                       text(QzSaveLoad::kPlayerData))
                                .As<SaveData_PlayerData>();
        return {level->m_drawnObjectsData.size(), level->m_currentPoints,
                player->m_earnedAdditionalConcurrentHarvesters};
    }
};

// Each life is forked from one booted game and killed at a random moment of its saves: in the building of the
// records, the worker's text, the commit or between them.
TEST_F(KilledWhileSaving, TheLastWholeSaveIsWhatTheFileHolds) {
    BootToHome();
    // As in the game, no frame waits for the disk.
    host::Host::Current()->SetFramesWaitForTheDisk(false);
    Crowd();
    Tick(2);
    const std::size_t crowd = DrawnObject::GetSaveList().size();
    ASSERT_GT(crowd, 300U);
    // Kills fall anywhere in the first few saves of a life.
    const auto began = std::chrono::steady_clock::now();
    SaveWithNextTally();
    Tick(2);
    // Stored before the fork, whose lives have no worker of this one.
    SaveUtils::StoreHeldWrites();
    host::Host::Current()->FinishWriting();
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    engine::Random random;
    constexpr int kLives = 40;
    for (int life = 0; life < kLives; ++life) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            SaveUntilKilled(ready[1]);
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the game died before its first save";
        close(ready[0]);
        usleep(static_cast<useconds_t>(random.Next(static_cast<int>(3 * round.count()))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const Stored stored = ReadStored();
        EXPECT_GE(stored.objects, crowd) << "life " << life;
        EXPECT_GE(stored.levelTally, 1) << "life " << life;
        EXPECT_EQ(stored.levelTally, stored.playerTally) << "life " << life;
    }
}

} // namespace
