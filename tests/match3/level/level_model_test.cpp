/*
 * Builds small levels from text pictures and setting strings, then calls the model directly,
 * without playing rounds, to check goals, moves, board seeds and the attempt log. Goals are
 * addressed by their position in the settings, so the index that an elimination returns tells
 * which goal it was credited to. Changes are observed through EventManager events and ModelBinder
 * bindings, and the move test writes both into one list to pin down their order.
 */
#include "core/wq/model_binder.h"
#include "match3/level/level_diff_info.h"
#include "match3/level/level_log.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/model_prop_key.h"
#include "platform/common/event_manager.h"
#include "support/engine_test.h"
#include "support/match3_boards.h"

namespace match3 {
namespace {

using namespace test;
using testing::ElementsAre;

class Match3LevelModelTest : public EngineTest {
public:
    void OnMovesSpent(int moves) { m_heard.push_back(fmt::format("spent {}", moves)); }
    void OnTooFewMoves() { m_heard.push_back("clock"); }

protected:
    // Gives the index of the credited goal, or -1 when no goal takes the item.
    static int Eliminate(LevelModel& level, ElementType type, ElementColor color = ElementColor::None) {
        return level.TryAddElimItemToTargets(ItemType::Element, ToInt(type), color);
    }

    std::vector<std::string> m_heard;
};

TEST_F(Match3LevelModelTest, CountsDynamicGoalsOnTheBoard) {
    // Goals do not all count alike: waffle layers add up, 2 + 3 = 5, while icelayer:2 counts as 1
    // and two neighbouring carriages as 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"waffle", "waffle:2 waffle:3", 5},
        {"tiles", "tiles:2 icelayer", 2},
        {"icelayer", "tiles icelayer:2", 1},
        {"table", "_ _; table:4 _", 1},
        {"pretzel", "r+pretzel:2 r", 1},
        {"jam", "jam r jamjar _", 2},
        {"toyduck", "toyduck mice", 1},
        {"red", "r r b", 2},
        {"traincarriage", "traincarriage traincarriage", 1},
    };
    for (const auto& [goal, picture, required] : cases) {
        EXPECT_EQ(MakeLevel(picture, std::string("goal ") + goal)->targets[0]->NumReq, required) << goal;
    }
    // Five are wanted and two already lie on the board, so 5 - 2 = 3 are left to create.
    EXPECT_EQ(MakeLevel("flymob:red flymob:red", "goal flymob:red 5")->flyMobCreateList,
              std::vector(3, ElementColor::Red));
}

TEST_F(Match3LevelModelTest, ItemsCountTowardsTheRightGoal) {
    // Having no goals must not pass for having met them all.
    EXPECT_FALSE(MakeLevel("_")->IsComplete());
    const auto level = MakeLevel("_", "goal musicnote:red 1; goal red 2");
    EXPECT_EQ(Eliminate(*level, ElementType::Jelly, ElementColor::Blue), -1);
    // Colour alone is not enough: a red stone is refused, while a red fish counts towards the red
    // goal at index 1.
    EXPECT_EQ(Eliminate(*level, ElementType::Stone, ElementColor::Red), -1);
    EXPECT_EQ(Eliminate(*level, ElementType::Fish, ElementColor::Red), 1);
    // The note is passed without a colour and still counts, although its goal names red.
    EXPECT_EQ(Eliminate(*level, ElementType::MusicNote), 0);
    EXPECT_FALSE(level->TryAddReqItemToTargets(ItemType::Element, ToInt(ElementType::Jelly), ElementColor::Red));
    EXPECT_FALSE(level->IsComplete());
    // The fish was the first of the two reds, so this jelly completes the last open goal.
    Eliminate(*level, ElementType::Jelly, ElementColor::Red);
    EXPECT_TRUE(level->IsComplete());
}

TEST_F(Match3LevelModelTest, AGoalThatGrewIsSatisfiedByItsLastItem) {
    const auto level = MakeLevel("cottoncandy", "goal cottoncandy");
    std::vector<bool> satisfied;
    // The binding reports growth of the requirement as well as eliminations, hence three calls
    // below. Only the two eliminations add to NumFlyArrived, and the first no longer suffices
    // because the requirement rose from 1 to 2.
    ModelBinder::BindProp(ModelPropKey::LevelTargets, this, [&](const std::any& value) {
        const auto& change = std::any_cast<const TargetModelChangeInfo&>(value);
        satisfied.push_back(change.targetModel->CountArrival(change));
    });
    level->TryAddReqItemToTargets(ItemType::Element, ToInt(ElementType::CottonCandy), ElementColor::None);
    Eliminate(*level, ElementType::CottonCandy);
    Eliminate(*level, ElementType::CottonCandy);
    EXPECT_THAT(satisfied, ElementsAre(false, false, true));
    EXPECT_EQ(level->targets[0]->NumFlyArrived, 2);
}

TEST_F(Match3LevelModelTest, AnnouncesMoves) {
    const auto level = MakeLevel("clock:red:sub5", "moves 6; goal redcarpet 1; goal door 1");
    EXPECT_EQ(level->InitLevelMode().ToString(), "LevelMode: CollectItems ; RedCarpet ; DoorAndKey ; ");
    EventManager::RegisterEvent(LevelModel::MOVES_VIEW_UPDATE_INSTANTLY, this, &Match3LevelModelTest::OnMovesSpent);
    EventManager::RegisterEvent(LevelModel::MOVES_LESSTHAN_CLOCK, this, &Match3LevelModelTest::OnTooFewMoves);
    ModelBinder::BindProp(ModelPropKey::LevelMoves, this, [this](const std::any& moves) {
        m_heard.push_back(std::to_string(std::any_cast<int>(moves)));
    });
    // Setting 6 again is silent. 5 is not below the clock's 5, but 4 is, and the later 3 does not
    // repeat that warning. 120 is cut to 99 and, being a rise, sends no "spent" event.
    for (const int moves : {6, 5, 4, 120, 3}) {
        level->SetMoves(moves);
    }
    EXPECT_THAT(m_heard, ElementsAre("spent 5", "5", "spent 4", "4", "clock", "99", "spent 3", "3"));
}

TEST_F(Match3LevelModelTest, AttemptsTakeTurnsThroughTheSeeds) {
    const auto config = MakeLevelConfig("r;; board; g;; board; b");
    // The controller remembers whose turn it is, so one instance must serve both passes; the
    // second pass shows that the turns start over.
    DiffController seeds;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> played;
        for (int attempt = 0; attempt < 3; ++attempt) {
            played.push_back(PictureOf(*LevelModel(*config, seeds.GetLevelSeed(1, 2, config->DiffConf)).CurrentGrid));
        }
        EXPECT_THAT(played, testing::UnorderedElementsAre("r", "g", "b"));
    }
    EXPECT_EQ(LevelModel(*config, 77).seedId, 0);
    // The number before a colon is an exclusive upper bound: 2 is not below 2 but is below 6,
    // which gives 8. At 6 no bound fits and the closing entry, 9, applies.
    EXPECT_EQ(seeds.GetLevelSeed(2, 2, "2:7;6:8;9"), 8);
    EXPECT_EQ(seeds.GetLevelSeed(2, 6, "2:7;6:8;9"), 9);
    // Here 2 lies below 3, yet the list is refused because it has no closing entry without a
    // bound.
    EXPECT_THROW(seeds.GetLevelSeed(3, 2, "1:7;3:8"), ConfigError);
    EXPECT_THROW(LevelModel(LevelConfig(), 0), ConfigError);
}

TEST_F(Match3LevelModelTest, TheLogSummarisesAnAttemptAndSurvivesJson) {
    const auto level = MakeLevel("_", "goal red 20; goal tiles 9");
    // 25 exceeds the 20 required and is logged as 20; the 7 of 9 below stays as it is.
    level->targets[0]->AddNumElim(25);
    level->targets[1]->AddNumElim(7);
    LevelLog log;
    log.CountRound(12, true);
    log.Summarize(*level, LevelLogResult::QuitLevel, 1, 0, 30);

    LevelLog copy;
    copy.DeserializeToJson(log.SerializeToJson());
    EXPECT_EQ(copy.targetInfo, "3.20.20;2.7.9");
    EXPECT_EQ(copy.continuousElim[9], 1);
    EXPECT_EQ(copy.result, LevelLogResult::QuitLevel);
}

} // namespace
} // namespace match3
