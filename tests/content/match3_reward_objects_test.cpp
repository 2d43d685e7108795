// Every garden object that a won match-3 level can pay out, read from the game's real tables.

#include "data/definitions/match_object_definition.h"
#include "match3/bridge/match3_reward_manager.h"
#include "support/game_test.h"

#include <set>

// The tables are read by the game's own start, where a test that read the objects and creatures itself left its plain
// definitions of the creatures to a later test's game, whose start adds only the names that are not there yet. The
// rewards are read afresh, as a test may have read others.
class Match3RewardObjects : public GameTest {
protected:
    void SetUp() override {
        BootToLoaded();
        TestHost::LoadTables();
        Match3RewardManager::Instance().ReadConfig();
    }
};

TEST_F(Match3RewardObjects, EveryRewardOfEveryLevelIsAGardenObject) {
    std::set<std::string> named;
    // Past the last row too, where the levels share it.
    for (int level = 1; level <= 70; ++level) {
        const Shared<Match3Reward> row = Match3RewardManager::Instance().GetRewardByIndex(level);
        ASSERT_TRUE(row) << level;
        for (const auto* list : {&row->FreeObjReward, &row->SPFreeReward, &row->FreeEggReward})
            for (const Match3FreeReward& entry : *list)
                named.insert(entry.Reward.Name);
        for (const Match3RareReward& entry : row->RareReward)
            named.insert(entry.Reward.Name);
        for (const auto* chests : {&row->TimedChests_BasicSize, &row->TimedChests_BigSize})
            named.insert(chests->begin(), chests->end());
    }
    // All four bands and the victory chests were asked for.
    EXPECT_GE(named.size(), 45U);
    for (const std::string& name : named)
        EXPECT_TRUE(MatchObjectDefinition::ContainsKey(name)) << name;
}
