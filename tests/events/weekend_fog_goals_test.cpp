// The signs over the weekend map's fog: one for each item of an area's goal, laid out along the fog, shown area by
// area in the order of their names, each pulling its items off the board and opening the area once all are given.

#include "events/weekend/activity_system_weekend.h"
#include "garden/board/board_fixture.h"
#include "garden/board/fog/component_fog_area.h"

namespace {

using enum FogGroupID;

class WeekendFogGoals : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The home stands in for the event's map.
        m_homesType = std::exchange(Game::CurrentLevelData()->EventType, EventTypeID::Type1_ResourceCollection);
        m_weekend.emplace(Kept{weekend.ActivityState_, weekend.remoteAssetState, weekend.Config_WeekendFogGoal,
                               weekend.Data_WeekendFogGoal, weekend._cachedFogAreaGoals});
        weekend.ActivityState_ = ActivityState::Playing;
        weekend.remoteAssetState = RemoteAssetState::Ready;
        weekend.Data_WeekendFogGoal = {};
    }
    // The home is the home again for the next test in this process, which may find the game still up, and the weekend
    // is as it was, where such a game went on playing it and its HUD counted the weekend's energy.
    void TearDown() override {
        if (const auto home = Game::CurrentLevelData())
            home->EventType = m_homesType;
        if (m_weekend) {
            weekend.ActivityState_ = m_weekend->state;
            weekend.remoteAssetState = m_weekend->assets;
            weekend.Config_WeekendFogGoal = m_weekend->goals;
            weekend.Data_WeekendFogGoal = m_weekend->given;
            weekend._cachedFogAreaGoals = m_weekend->signs;
        }
    }

    void Goals(const std::string& rows) {
        weekend.Config_WeekendFogGoal = ActivityConfig_WeekendFogGoal(rows, "Sidejob1");
        ASSERT_EQ(weekend.Config_WeekendFogGoal.LoadState, ActivityModuleState::Success);
    }

    // Keyed areas: their goals are the event's, not the level's.
    void LayKeyed(const Rows& rows, std::initializer_list<FogGroupID> groups) {
        for (const FogGroupID group : groups)
            Game::CurrentLevelData()->FogGoals.Remove(group);
        Lay(rows);
    }

    static Ref<Component_FogArea> Area(FogGroupID group) { return TheBoard().m_fogMap->FogAreas[group]; }

    std::size_t Signs(FogGroupID group) const {
        const auto* signs = weekend._cachedFogAreaGoals ? weekend._cachedFogAreaGoals->Find(group) : nullptr;
        return signs ? signs->size() : 0;
    }

    ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();

private:
    struct Kept {
        ActivityState state;
        RemoteAssetState assets;
        ActivityConfig_WeekendFogGoal goals;
        ActivityData_WeekendFogGoal given;
        std::optional<ActivitySystem_Weekend::FogGoalMarkers> signs;
    };

    EventTypeID m_homesType{};
    std::optional<Kept> m_weekend;
};

TEST_F(WeekendFogGoals, EachItemHasItsSignAndAnAreaWithoutAGoalHoldsUpNoOther) {
    Goals(R"([{"Event": "Sidejob1", "Fog": "E", "TargetPrefab": "SideJob1_Berry_3", "Num": 2},
              {"Event": "Sidejob1", "Fog": "E", "TargetPrefab": "SideJob1_Credit_2", "Num": 1},
              {"Event": "Sidejob1", "Fog": "F", "TargetPrefab": "SideJob1_Berry_4", "Num": 1},
              {"Event": "Sidejob1", "Fog": "F", "TargetPrefab": "SideJob1_Berry_5", "Num": 1}])");
    // D has no goal and comes first; E is one cover object asking for two items; F is five in a row.
    LayKeyed({"DEFFFFF", "......."}, {D, E, F});
    weekend.CreateFogAreaGoal(*TheBoard().m_fogMap);
    RunFor(1);
    EXPECT_EQ(Signs(D), 0U);
    ASSERT_EQ(Signs(E), 2U);
    ASSERT_EQ(Signs(F), 2U);

    // The two signs of the single cover stand apart; those of the row at its thirds.
    const auto& e = *weekend._cachedFogAreaGoals->Find(E);
    EXPECT_NE(e.Get("SideJob1_Berry_3")->Object()->Position().x, e.Get("SideJob1_Credit_2")->Object()->Position().x);
    const std::vector<Vector3> row = ActivitySystem_Weekend::GetFogTipPosition(*Area(F), 2);
    float west = 1e9f, east = -1e9f;
    for (const Ref<DrawnObject>& cover : Area(F)->Fog) {
        west = std::min(west, cover->RootPosition().x);
        east = std::max(east, cover->RootPosition().x);
    }
    ASSERT_EQ(row.size(), 2U);
    EXPECT_NEAR(row[0].x, west + (east - west) / 3, 0.05);
    EXPECT_NEAR(row[1].x, west + (east - west) * 2 / 3, 0.05);

    // Only the area that opens next shows its signs: none while D stands first, then E.
    const auto shown = [&](FogGroupID group, const char* item) {
        return weekend._cachedFogAreaGoals->Find(group)->Get(item)->Object()->IsActive();
    };
    EXPECT_FALSE(shown(E, "SideJob1_Berry_3"));
    Area(D)->Unfog();
    RunFor(2);
    weekend.RefreshWeekendFogAreaGoalsProgress(); // as the area's going tells, on the event's map
    EXPECT_TRUE(shown(E, "SideJob1_Berry_3"));
    EXPECT_TRUE(shown(E, "SideJob1_Credit_2"));
    EXPECT_FALSE(shown(F, "SideJob1_Berry_4"));
}

TEST_F(WeekendFogGoals, AreasOpenByTheLengthOfTheirNamesThenInOrderAndLabelsShowTogether) {
    Goals(R"([{"Event": "Sidejob1", "Fog": "Key_A", "TargetPrefab": "SideJob1_Berry_3", "Num": 1, "UnfogGroup": "pair"},
              {"Event": "Sidejob1", "Fog": "Key_AA", "TargetPrefab": "SideJob1_Berry_3", "Num": 1, "UnfogGroup": "pair"},
              {"Event": "Sidejob1", "Fog": "Key_Z", "TargetPrefab": "SideJob1_Berry_3", "Num": 1}])");
    LayKeyed({"ABCD", "...."}, {A, B, C, D});
    const std::vector<FogGroupID> names{Key_B, Key_A, Key_AA, Key_Z};
    std::vector<Ref<Component_FogArea>> areas{Area(A), Area(B), Area(C), Area(D)};
    for (std::size_t i = 0; i < areas.size(); ++i)
        areas[i]->m_fogGroup = names[i];
    EXPECT_EQ(weekend.GetNextShowFogGroupID(areas), Key_A);
    EXPECT_THAT(weekend.GetFogGroupIDsInSameGroup(Key_A), testing::ElementsAre(Key_A, Key_AA));
    EXPECT_THAT(weekend.GetFogGroupIDsInSameGroup(Key_Z), testing::ElementsAre(Key_Z));
    areas.erase(areas.begin() + 1);
    EXPECT_EQ(weekend.GetNextShowFogGroupID(areas), Key_B);
    areas.erase(areas.begin());
    EXPECT_EQ(weekend.GetNextShowFogGroupID(areas), Key_Z); // before Key_AA
    EXPECT_EQ(weekend.GetNextShowFogGroupID({}), NONE);
}

TEST_F(WeekendFogGoals, ASignPullsWhatIsNeededOffTheBoardCountsEachAndTheLastOpensTheArea) {
    Goals(R"([{"Event": "Sidejob1", "Fog": "E", "TargetPrefab": "SideJob1_Berry_3", "Num": 3},
              {"Event": "Sidejob1", "Fog": "E", "TargetPrefab": "SideJob1_Credit_2", "Num": 1}])");
    LayKeyed({"EEEEE", "....."}, {E});
    // Four berries on the board: the three needed fly, the fourth stays.
    for (int x = 0; x < 4; ++x)
        Place("SideJob1_Berry_3", x, 0);
    weekend.CreateFogAreaGoal(*TheBoard().m_fogMap);
    RunFor(1);
    EXPECT_EQ(ActivitySystem_Weekend::GetDrawnObjectCount("SideJob1_Berry_3"), 4);
    const Ref<UI_WeekendFogAreaGoal> berries = weekend._cachedFogAreaGoals->Find(E)->Get("SideJob1_Berry_3");
    // The stamps are missing: the area cannot finish, and the stamp's sign gives nothing.
    weekend.GiveFogAreaItem(berries, E, "SideJob1_Berry_3", berries->Icon());
    RunFor(2);
    EXPECT_EQ(weekend.Data_WeekendFogGoal.GetFogAreaGiveCount("E", "SideJob1_Berry_3"), 3);
    EXPECT_EQ(ActivitySystem_Weekend::GetDrawnObjectCount("SideJob1_Berry_3"), 1);
    EXPECT_FALSE(weekend.CanGiveFogAreaItem(E));
    EXPECT_FALSE(weekend.CheckIsFinishFogAreaGoal(E, Area(E)));

    Place("SideJob1_Credit_2", 4, 0);
    EXPECT_TRUE(weekend.CanGiveFogAreaItem(E));
    const Ref<UI_WeekendFogAreaGoal> stamps = weekend._cachedFogAreaGoals->Find(E)->Get("SideJob1_Credit_2");
    weekend.GiveFogAreaItem(stamps, E, "SideJob1_Credit_2", stamps->Icon());
    RunFor(2);
    EXPECT_TRUE(weekend.CheckIsFinishFogAreaGoal(E, Area(E)));
    EXPECT_EQ(Signs(E), 0U);
    RunFor(2);
    EXPECT_FALSE(Area(E));
    // The counts were saved as they came.
    weekend.Data_WeekendFogGoal.LoadFromLocal();
    EXPECT_EQ(weekend.Data_WeekendFogGoal.GetFogAreaGiveCount("E", "SideJob1_Credit_2"), 1);
}

} // namespace
