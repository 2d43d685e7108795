/*
 * Checks how the manager adds up timed and permanent buffs, when it drops them and what a save
 * brings back. The manager is one instance for the whole process, so the fixture empties it before
 * each test. Tests grant buffs through a helper that adds one, runs the update and reads the new
 * sum.
 */
#include "garden/buffs/buff_improve_info.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/buffs/buff_records.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using enum BuffImproveID;

class Buffs : public GameTest {
protected:
    // With none in force, as in a process of its own, though an earlier test here granted some.
    Buffs() {
        TestHost::LoadTables();
        Manager().InitFromSaveData(MakeShared<SaveData_BuffImproveManager>());
        Manager().UpdateSceneBuffTimeOut();
    }

    static BuffImproveManager& Manager() { return BuffImproveManager::Instance(); }

    // Gives the sum that follows.
    static float Grant(BuffImproveID id, int percent, bool increase = false, int seconds = 60) {
        BuffImproveManager& buffs = Manager();
        buffs.AddBuff(MakeShared<BuffImproveInfo>(id, percent, BuffTimeTypeID::TimeEnd, seconds, 0, increase, "test"));
        buffs.UpdateSceneBuffTimeOut();
        // The sum is a fraction, so a grant of 5 percent alone reads as 0.05.
        return buffs.GetBuffValue(id);
    }
};

TEST_F(Buffs, TheyAddUpUnlessOneReplacesTheOthers) {
    Grant(Dragon_Move_Speed, 5);
    EXPECT_FLOAT_EQ(Grant(Dragon_Move_Speed, 10), 0.15f);
    // With the flag set, a 5 leaves the 0.15 made of 5 and 10 alone, while the 8 that follows
    // takes the place of both, and the sum falls to 0.08.
    EXPECT_FLOAT_EQ(Grant(Dragon_Move_Speed, 5, true), 0.15f);
    EXPECT_FLOAT_EQ(Grant(Dragon_Move_Speed, 8, true), 0.08f);

    Grant(Dragon_Reduce_Sleep_Time, 5);
    // For this kind only the strongest counts: a 4 beside the 5 gives 0.05, not 0.09.
    EXPECT_FLOAT_EQ(Grant(Dragon_Reduce_Sleep_Time, 4), 0.05f);
    EXPECT_FLOAT_EQ(Grant(Dragon_Reduce_Sleep_Time, 6), 0.06f);
}

TEST_F(Buffs, OneThatWouldReachTheCapDoesNotCount) {
    Grant(Dragon_Build_Speed, 100);
    // Together they would make 1 + 4 = 5; the second is left out, the sum stays 1 and one error is
    // reported.
    EXPECT_EQ(Grant(Dragon_Build_Speed, 400), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("buff value is Large!")));
}

TEST_F(Buffs, OneThatIsOverCountsUntilTheNextUpdate) {
    Grant(Dragon_Storage_Capacity, 100, false, 2);
    RunFor(3);
    EXPECT_EQ(Manager().GetBuffValue(Dragon_Storage_Capacity), 1);
    Manager().UpdateSceneBuffTimeOut();
    EXPECT_EQ(Manager().GetBuffValue(Dragon_Storage_Capacity), 0);
}

TEST_F(Buffs, ARestoredGameGetsItsOwnWeakerBuffBack) {
    Grant(Dragon_Reduce_Sleep_Time, 5);
    const auto backup = Manager().GetSaveDataObject();
    Grant(Dragon_Reduce_Sleep_Time, 20);
    // As the strongest wins for this kind, the 20 would hide the restored 5 if loading merely
    // added to what is in force.
    Manager().InitFromSaveData(backup);
    EXPECT_FLOAT_EQ(Manager().GetBuffValue(Dragon_Reduce_Sleep_Time), 0.05f);
}

TEST_F(Buffs, TheEndOfThePassTakesOnlyItsOwn) {
    BootToLoaded();
    Grant(Dragon_Move_Speed, 5);
    Manager().AddBuff(
        MakeShared<BuffImproveInfo>(Dragon_Move_Speed, 20, BuffTimeTypeID::Forever, 0, 0, false, "battlePass"));
    Manager().ClearAllBattlePassBuff();
    Manager().UpdateSceneBuffTimeOut();
    EXPECT_FLOAT_EQ(Manager().GetBuffValue(Dragon_Move_Speed), 0.05f);
}
