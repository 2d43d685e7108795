// Every garden object that a won match-3 level can pay out, read from the game's real tables.

#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "game/game.h"
#include "match3/bridge/match3_reward_manager.h"
#include "support/platform_test.h"

#include <set>

namespace {

void DefineBeing(const TableRow& row) {
    const auto being = MakeShared<MatchObjectDefinition>();
    being->LoadRowBaseData(row, false);
    MatchObjectDefinition::AddDefinitionToDictionary(being);
}

} // namespace

class Match3RewardObjects : public PlatformTest {
protected:
    // A game that an earlier test in this process left up read the objects at its start, with the same code, and its
    // objects hold the definitions that it read; the rewards are read afresh, as a test may have read others.
    Match3RewardObjects() {
        TestHost::LoadTables();
        if (!Game::Instance()) {
            MatchObjectDefinition::ReloadGameData();
            TableRow::ForEach("Monster_Definitions", &DefineBeing);
        }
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
