/*
 * Builds level rows from JSON cells and checks the rules read from them: times, unlocks, rewards,
 * goals and challenge attempts. Tests of single rows use the Row helper and touch little else.
 * Tests of the whole table go through the static LevelDataManager and ConfigService, so KeptLevels
 * copies that state first and puts it back at the end. Unlocking follows the path from config to
 * table to index to LevelManager, in that order.
 */
#include "game/levels/level_data.h"

#include "core/formats/excel_cell.h"
#include "engine/values/json.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "platform/config/config_service.h"
#include "progress/goals/goal.h"
#include "services/config/app_config.h"
#include "support/platform_test.h"

using engine::Json;

namespace {

// Cells without the outer braces, to be passed to Row. The targets come to 50, 60 and 30 seconds,
// and to 120 for v1; the empty reward cells are spelled out as well, since a row with just the
// challenge mark is refused.
constexpr auto kChallenge =
    R"("Challenge?": "x", "Good Secs": "50", "Great Mins": "1", "Epic Secs": "30", "v1 Mins": "2",
    "Challenge Reward 1": "", "Challenge Reward 2": "", "Challenge Reward 3": "",
    "Reward Dupe Cost Gems 1": "1", "Reward Dupe Cost Gems 2": "2", "Reward Dupe Cost Gems 3": "3")";

class LevelRows : public PlatformTest {
protected:
    // The variant of challenges that the game plays comes back for the tests that follow in this process.
    ~LevelRows() override { ChallengeLevelData::Variant = m_variant; }

    // The cells are pasted in after a comma and before the closing brace, so they must hold at
    // least one pair and no comma at the end.
    static Shared<LevelData> Row(const std::string& cells) {
        return MakeShared<LevelData>(
            ExcelRow::FromJson(Json::Parse(R"({"Level ID": "L", "Ver": "1", )" + cells + "}")));
    }
    // Returns the goal so that a test can compare the very objects that the row hands out.
    static Shared<Goal> AddGoal(LevelData& row, GoalChainID chain, bool completed) {
        const auto goal = MakeShared<Goal>();
        goal->ChainID = chain;
        goal->m_completed = completed;
        row.AddChainGoal(goal);
        return goal;
    }

private:
    const ChallengeLevelV2VariantID m_variant = ChallengeLevelData::Variant;
};

TEST_F(LevelRows, ColumnsAreReadByTheirRules) {
    const auto level = Row(R"("Level Complete Sound Index": "6", "Don't Save?": "x", "LevelUnlocks": " A , B ",
                              "Good Mins": "1.5", "Good Secs": "5")");
    // An index of 6 comes out as 1.
    EXPECT_EQ(level->LevelCompleteSoundIndex, 1);
    EXPECT_FALSE(level->Saves);
    EXPECT_EQ(level->UnlockIDs(), (Texts{"A", "B"}));
    // Minutes may be fractions and add to the seconds: 1.5 * 60 + 5 = 95. A home area has no
    // target even when a cell gives one.
    EXPECT_EQ(level->TimeTarget_Good, 95);
    EXPECT_EQ(level->BestTime, 0);
    EXPECT_EQ(Row(R"("Is a Home Area": "x", "Good Mins": "2")")->TimeTarget_Good, 0);

    // Each of these cells calls for others that are absent, and the row throws while it is being
    // built.
    for (const char* incomplete : {R"("Start X": "1")", R"("Premium Loot": "Egg")", R"("Challenge?": "x")"})
        EXPECT_ANY_THROW(Row(incomplete)) << incomplete;
}

TEST_F(LevelRows, ProgressRewardsComeInLengtheningCycles) {
    const auto level = Row(R"("Progress Reward 1": "Chest")");
    Texts schedule;
    // The loop moves the collected count itself, so it reads four rewards in a row without a win
    // being played.
    for (; level->NumProgressRewardsCollected < 4; ++level->NumProgressRewardsCollected)
        schedule.push_back(
            fmt::format("{} {}", level->GetWinsNeededForNextReward(), level->GetProgressRewardPrefabName()));
    // The row names the first reward alone, and the other two of the cycle are filled in. The
    // fourth starts the cycle over with the Chest, at 6 wins where it first took 3.
    EXPECT_EQ(schedule, (Texts{"3 Chest", "5 Dragon_Cosmos_0", "9 Dragon_Cosmos_Nest", "6 Chest"}));
    EXPECT_FALSE(Row(R"("Is a Home Area": "x", "Progress Reward 1": "Chest")")->HasProgressRewards());
}

TEST_F(LevelRows, AHomeShowsTheNextGoalOfEachChainAndSavesOnlyThoseTouched) {
    const auto home = Row(R"("Is a Home Area": "x")");
    const auto done = AddGoal(*home, GoalChainID::A, true);
    const auto next = AddGoal(*home, GoalChainID::A, false);
    const auto last = AddGoal(*home, GoalChainID::C, true);
    home->TryUpdateActiveGoalSetIfChainsExist();
    // Chain A shows its first unfinished goal. Chain C has none left, so its last one stays.
    EXPECT_EQ(home->ActiveStarGoals, (LevelData::Goals{next, last}));
    // The goal of chain A that is still untouched is left out here, although it is the one on
    // show.
    EXPECT_EQ(home->AllStarGoals(), (LevelData::Goals{done, last}));
    EXPECT_EQ(next->ChainQuestNumber, 2);
}

TEST_F(LevelRows, AChallengeHasThreeAttemptsAndThenReplaysTheThird) {
    using enum ChallengeLevelV2VariantID;
    const auto level = Row(kChallenge);
    // Each row lists the limits of attempts one to four, from targets of 50, 60 and 30. The easier
    // variant fits a quarter more, with halves going to the even number: 62.5 becomes 62 and 37.5
    // becomes 38. The harder one fits 75, 85 and 90 percent, giving 38, 51 and 27. The last takes
    // the 120 of v1 first.
    const std::pair<ChallengeLevelV2VariantID, std::array<float, 4>> cases[] = {
        {Variant1_Easier, {62, 75, 38, 38}},
        {Variant2_Normal, {50, 60, 30, 30}},
        {Variant3_Harder, {38, 51, 27, 27}},
        {Variant4_EasierFirstPartOnly, {62, 60, 30, 30}},
        {Variant5_V1TimesPlus2Levels, {120, 60, 30, 30}},
    };
    for (const auto& [variant, limits] : cases) {
        ChallengeLevelData::Variant = variant;
        // The wins serve as the loop counter and stand at 4 afterwards, which the two checks at
        // the end rely on.
        for (level->TimesWon = 0; level->TimesWon < 4; ++level->TimesWon)
            EXPECT_EQ(level->GetChallengeToPlay()->TimeLimit(), limits.at(level->TimesWon)) << EnumName(variant);
    }
    EXPECT_FALSE(level->GetChallengeV2Data());
    EXPECT_EQ(level->ChallengeStars(), 3);
}

// The tables of levels and the level list of a game that an earlier test in this process left up, which a test of
// rows of its own stands in for and puts back as it ends.
class KeptLevels {
public:
    KeptLevels() {
        using Levels = LevelDataManager;
        // The copies below are members and so are taken before this body runs; clearing now loses
        // nothing.
        Levels::LevelData_.Clear();
        Levels::LevelIndexInfoDict.Clear();
        Levels::LevelPageDataDict.Clear();
    }
    ~KeptLevels() {
        using Levels = LevelDataManager;
        ConfigService::ConfigInfo = m_config;
        // Assigns all three tables by copying from the const members, in matching order.
        std::tie(Levels::LevelData_, Levels::LevelIndexInfoDict, Levels::LevelPageDataDict) =
            std::tie(m_rows, m_indices, m_pages);
        std::tie(Levels::TotalLevelStarsEarned, Levels::TotalHomeStarsEarned, Levels::TotalLevelStarsPossible,
                 Levels::TotalHomeStarsPossible, Levels::MaxLevelIndex, Levels::MaxLevelPageIndex) = m_counts;
        // Has to come after the tables are back, as the list refreshes from them. The list made
        // here is skipped, for it is about to go.
        if (const Ref<LevelManager> list = LevelManager::Instance(); list && list != m_made)
            list->RefreshUnlockLevelData();
        if (m_made)
            DestroyNow(m_made->Object());
    }

    // The game's own list when a game is up, as a second one would take its place.
    Ref<LevelManager> List() {
        if (const Ref<LevelManager> list = LevelManager::Instance(); list && !m_made)
            return list;
        // Made on the first call and returned again by later ones.
        if (!m_made)
            m_made = SceneObject::Create()->AddComponent<LevelManager>();
        return m_made;
    }

private:
    const engine::Json m_config = ConfigService::ConfigInfo;
    const decltype(LevelDataManager::LevelData_) m_rows = LevelDataManager::LevelData_;
    const decltype(LevelDataManager::LevelIndexInfoDict) m_indices = LevelDataManager::LevelIndexInfoDict;
    const decltype(LevelDataManager::LevelPageDataDict) m_pages = LevelDataManager::LevelPageDataDict;
    // The order must match the std::tie in the destructor. All six are ints, so a swap would
    // compile unnoticed.
    const std::tuple<int, int, int, int, int, int> m_counts{
        LevelDataManager::TotalLevelStarsEarned,   LevelDataManager::TotalHomeStarsEarned,
        LevelDataManager::TotalLevelStarsPossible, LevelDataManager::TotalHomeStarsPossible,
        LevelDataManager::MaxLevelIndex,           LevelDataManager::MaxLevelPageIndex};
    // Stays empty when a game's own list was used, which tells the destructor whether there is one
    // to destroy.
    Ref<LevelManager> m_made;
};

TEST_F(LevelRows, TheLaterRowWinsAndAWinUnlocksWhatItNames) {
    // Must stand before the config is replaced, because its constructor copies the config to put
    // back.
    KeptLevels kept;
    ConfigService::ConfigInfo = Json::Parse(R"({
        "levels": [{"Level ID": "A", "Ver": "1", "LevelUnlocks": "C"}, {"Level ID": "", "Ver": "1"},
                   {"Level ID": "B", "Ver": "1"}, {"Level ID": "C", "Ver": "1"}],
        "levels_event": [{"Level ID": "A", "Ver": "2", "LevelUnlocks": "B,Nowhere", "Starts Visible": "x"}]})");
    LevelDataManager::LoadLevelData();
    // The row without an ID is dropped, and A keeps its first place though its later row replaced
    // it.
    EXPECT_EQ(LevelDataManager::LevelData_.Keys(), (Texts{"A", "B", "C"}));

    for (const auto& [id, row] : LevelDataManager::LevelData_) {
        // Counting what is already there numbers the levels from 1: A is 1, B is 2 and C is 3.
        row->LevelIndex = LevelDataManager::LevelIndexInfoDict.Count() + 1;
        LevelDataManager::LevelIndexInfoDict.Set(row->LevelIndex, {id});
    }
    const Ref<LevelManager> list = kept.List();
    EXPECT_EQ(list->TryGetUnLockMaxLevel(), 1);
    LevelDataManager::Get("A")->TimesWon = 1;
    // The win on A opens B, which has index 2. Had the earlier row of A held, C would have given
    // 3; the name Nowhere matches no row and adds nothing.
    EXPECT_EQ(list->TryGetUnLockMaxLevel(), 2);
    EXPECT_EQ(list->maxCanPlayLevelIndex, 2);
}

TEST_F(LevelRows, MoreStarsAllowMoreRewards) {
    KeptLevels kept;
    // The levels' stars alone, where a game left up by an earlier test in this process had home stars of its own.
    LevelDataManager::TotalHomeStarsEarned = 0;
    // The values stand on both sides of a step where they can: 24 stars still allow 3 rewards and
    // 25 allow 4, 199 allow 8 and 200 allow 9. Without any star there are 2.
    for (const auto& [stars, rewards] :
         {std::pair{0, 2}, {1, 3}, {24, 3}, {25, 4}, {199, 8}, {200, 9}, {299, 9}, {300, 10}}) {
        LevelDataManager::TotalLevelStarsEarned = stars;
        EXPECT_EQ(LevelDataManager::GetNumPickAndChooseRewardsAllowed(), rewards) << stars;
    }
}

} // namespace
