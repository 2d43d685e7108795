#include "data/catalogues/shop_menus.h"
#include "data/loot/loot_table.h"
#include "economy/currencies.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_projectile_launcher.h"
#include "game/game.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/enemy_director.h"
#include "garden/creatures/monster.h"
#include "garden/objects/meadow_test.h"
#include "platform/storage/save_utils.h"
#include "services/save/level_records.h"
#include "services/save/object_part_records.h"
#include "services/save/qz_save_load.h"
#include "settings/device/u_push_notification.h"
#include "support/after_a_kill.h"

#include <gmock/gmock.h>

namespace {

class Creatures : public MeadowTest {
protected:
    void SetUp() override {
        MeadowTest::SetUp();
        // Left to itself, an elf would go off to find work of its own between the steps of a test.
        Monster::Cheat_AllAutonomyOn = false;
    }

    template <class T = Monster>
    Ref<T> Spawn(const std::string& name, Vector2Int cell) {
        const Ref<DrawnObject> creature = DrawnObject::Create(name);
        creature->SetRootPosition(FootprintAt(cell)->Center);
        Tick(2);
        if constexpr (std::is_same_v<T, Enemy>)
            return creature->AsEnemy();
        else
            return creature->AsMonster();
    }

    // Nothing that reserves a flower for its harvest holds on to it.
    static void ExpectFree(const Ref<DrawnObject>& flower) {
        EXPECT_FALSE(flower->HasUsers());
        EXPECT_TRUE(flower->HarvestSlotsAvailable(AutonomyLevelID::Autonomous));
    }
};

TEST_F(Creatures, AHarvestThatBringsNothingStillCostsAJobAndFreesTheFlower) {
    // The flower's harvest comes to nothing, read afresh as at a run's first harvest, and is the shipped one again for
    // the tests that follow in this process. A house makes the elf count its jobs.
    const Shared<LootTable> yield = LootTable::LootTables["Harvest_Flower_4"];
    LootTable::LootTables.Set("Harvest_Flower_4", LootTable::GetLoot_CreateIfNecessary(""));
    Def("Dreamflower_4")->_harvestLootRef = LootTableRef("Harvest_Flower_4");
    Place("MonsterHouse_1", {{0, 4}});
    const Ref<DrawnObject> flower = Place("Dreamflower_4", {{3, 2}});
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {0, 0});
    const int jobs = elf->m_workCapacityLeft;

    elf->DroppedOnPotentialActionObject(flower, false);
    ASSERT_EQ(elf->MonsterState, MonsterStateID::Harvest);
    ASSERT_TRUE(RunUntil([&] { return elf->MonsterState != MonsterStateID::Harvest; }, 30));
    Tick(2);

    EXPECT_EQ(elf->MonsterState, MonsterStateID::Idle);
    EXPECT_FALSE(elf->m_carryObject);
    EXPECT_EQ(elf->m_workCapacityLeft, jobs - 1);
    ExpectFree(flower);
    LootTable::LootTables.Set("Harvest_Flower_4", yield);
}

TEST_F(Creatures, AnElfWithNoKnackForHarvestingTakesThePlainTimeWhenOrdered) {
    const Ref<DrawnObject> flower = Place("Dreamflower_4", {{1, 0}});
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {0, 0});
    const auto knack = elf->MonsterDef()->HarvestSpeedMultiplier;
    elf->MonsterDef()->HarvestSpeedMultiplier = 0; // as an empty column reads

    elf->DroppedOnPotentialActionObject(flower, false);
    ASSERT_TRUE(RunUntil([&] { return flower->HasUsers() && elf->GetProgressBar(); }, 5));
    const double harvest = Def("Dreamflower_4")->HarvestSeconds;
    RunFor(harvest - 0.5);
    EXPECT_EQ(elf->MonsterState, MonsterStateID::Harvest);
    EXPECT_TRUE(RunUntil([&] { return elf->MonsterState != MonsterStateID::Harvest; }, 1));
    elf->MonsterDef()->HarvestSpeedMultiplier = knack; // the shipped one, for the tests that follow in this process
}

TEST_F(Creatures, AnElfOrderedToBuildWalksOverSpendsOneJobAndHurriesTheSite) {
    Place("MonsterHouse_1", {{0, 4}});
    const Ref<DrawnObject> site = Place("BuildSite_1x1", {{4, 2}});
    site->Constructible->Init(*Component_NGUI_BuildMenu::MenuItemDefinitions.front());
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {0, 0});
    const int jobs = elf->m_workCapacityLeft;

    elf->DroppedOnPotentialActionObject(site, false);
    ASSERT_EQ(elf->MonsterState, MonsterStateID::Build);
    Tick();
    EXPECT_EQ(elf->BeingSubState_UseObjectState, Being::UseStep::EnRoute);
    EXPECT_EQ(elf->m_workCapacityLeft, jobs);
    ASSERT_TRUE(RunUntil([&] { return elf->BeingSubState_UseObjectState == Being::UseStep::UsingObject; }, 10));
    EXPECT_EQ(elf->m_workCapacityLeft, jobs - 1);

    const float before = site->Constructible->m_timeLeft->TimeLeft();
    RunFor(1);
    EXPECT_EQ(elf->MonsterState, MonsterStateID::Build);
    EXPECT_LT(site->Constructible->m_timeLeft->TimeLeft(), before - 1.5f);
}

TEST_F(Creatures, RefillingEveryonesJobsCallsOffTheWalkToWork) {
    const Ref<DrawnObject> flower = Place("Dreamflower_4", {{5, 4}});
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {0, 0});
    elf->m_workCapacityLeft = 2;
    elf->DroppedOnPotentialActionObject(flower, false);
    Tick();
    ASSERT_EQ(elf->MonsterState, MonsterStateID::Harvest);

    Monster::ResetAllMonsterCapacity();

    EXPECT_EQ(elf->MonsterState, MonsterStateID::Idle);
    EXPECT_EQ(elf->m_workCapacityLeft, elf->MonsterDef()->WorkCapacity);
    ExpectFree(flower);
}

TEST_F(Creatures, AGnawlerLetsGoOnlyOfTheClaimItHolds) {
    const Ref<DrawnObject> flower = Place("Dreamflower_2", {{3, 2}});
    const auto breakOnce = [&] {
        const Ref<Enemy> gnawler = Spawn<Enemy>("Rodevor_1_Root", {0, 2});
        gnawler->InitiateBreak(flower);
        return gnawler;
    };

    // On its way, it has claimed nothing, and leaves another's claim alone.
    Ref<Enemy> gnawler = breakOnce();
    ASSERT_TRUE(flower->TryClaimForEnemyAction());
    gnawler->DestroyDrawnObject(DeathReasonID::CheatUsed);
    Tick(2);
    EXPECT_EQ(flower->State(), MatchStateID::ReservedByEnemy);
    flower->UnclaimByEnemy();

    // Once it attacks, it holds the claim, and gives it back when it goes.
    gnawler = breakOnce();
    ASSERT_TRUE(RunUntil([&] { return flower->State() == MatchStateID::ReservedByEnemy; }, 30));
    gnawler->DestroyDrawnObject(DeathReasonID::CheatUsed);
    Tick(2);
    EXPECT_EQ(flower->State(), MatchStateID::Idle);
}

TEST_F(Creatures, AGnawlerThatArrivesAtAFullBoardClaimsNothing) {
    const Ref<DrawnObject> flower = Place("Dreamflower_2", {{3, 2}});
    Cells others;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            if (Vector2Int(x, y) != Vector2Int(3, 2) && Vector2Int(x, y) != Vector2Int(0, 2))
                others.push_back({x, y});
        }
    }
    Place("Grass_1", others);
    ASSERT_TRUE(Board::Instance()->BoardTooFullForBeingToMakeNewObjects());

    const Ref<Enemy> gnawler = Spawn<Enemy>("Rodevor_1_Root", {0, 2});
    gnawler->InitiateBreak(flower);
    ASSERT_TRUE(RunUntil([&] { return gnawler->EnemyState != EnemyStateID::BreakSomething; }, 30));

    EXPECT_EQ(gnawler->EnemyState, EnemyStateID::Idle);
    EXPECT_EQ(flower->State(), MatchStateID::Idle);
    EXPECT_FALSE(gnawler->m_projectileLauncher->HasTargets());
}

// The houses are kept as they come and go, and must be the ones a walk over the scene finds.
TEST_F(Creatures, TheActiveHousesAreThoseThatTheSceneHoldsAsTheyComeAndGo) {
    const auto expectAsInTheScene = [] {
        std::vector<Component_MonsterHome*> kept;
        for (const Ref<Component_MonsterHome>& home : Component_MonsterHome::ActiveHomes())
            kept.push_back(home.Get());
        std::vector<Component_MonsterHome*> found;
        for (const Ref<Component_MonsterHome>& home : engine::World::FindComponents<Component_MonsterHome>())
            found.push_back(home.Get());
        EXPECT_THAT(kept, testing::UnorderedElementsAreArray(found));
    };
    const Ref<DrawnObject> house = Place("MonsterHouse_1", {{0, 0}});
    const Ref<DrawnObject> other = Place("MonsterHouse_1", {{4, 3}});
    expectAsInTheScene();
    EXPECT_THAT(Component_MonsterHome::ActiveHomes(), testing::Contains(house->Home()));

    // Two sleepers: the first one's time has not begun, so the second one's is all that is left.
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {3, 0});
    house->Home()->Sleepers = {elf, elf};
    const float left = house->Home()->GetSleepSecondsLeftForAllOccupants();
    ASSERT_GT(left, 0);
    EXPECT_EQ(UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants(), left);

    house->Home()->Object()->SetActive(false);
    expectAsInTheScene();
    EXPECT_EQ(UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants(), 0);
    house->Home()->Object()->SetActive(true);
    expectAsInTheScene();
    EXPECT_EQ(UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants(), left);
    house->Home()->Sleepers.clear();

    const Ref<Component_MonsterHome> otherHome = other->Home();
    const Ref<SceneObject> copy = engine::Instantiate(otherHome->Object());
    expectAsInTheScene();
    engine::Destroy(copy);
    other->DestroyDrawnObject(DeathReasonID::CheatUsed);
    Tick(2);
    expectAsInTheScene();
    EXPECT_EQ(std::ranges::count(Component_MonsterHome::ActiveHomes(), otherHome), 0);
}

// Back from the background, a house lets out the sleepers whose time passed meanwhile; in a friend's camp it waits.
TEST_F(Creatures, AHouseCountsTheTimeAwayOnlyInThePlayersOwnGarden) {
    const Ref<Component_MonsterHome> home = Place("MonsterHouse_1", {{0, 4}})->Home();
    for (const Vector2Int& cell : {Vector2Int{0, 0}, Vector2Int{2, 0}})
        home->EnterHome(Spawn("GardenElf_009_Lv1", cell), HomeEnterReasonID::Sleep, false);
    Tick(2);
    ASSERT_EQ(home->Sleepers.size(), 2U);
    // The first sleep ended a moment ago.
    home->sleepAppointmentFinishTime = TimeStamp(-5);

    const GameStateID state = Game::GameState;
    Game::GameState = GameStateID::InFriendCamp;
    Component_MonsterHome::Application_UnSuspended();
    EXPECT_EQ(home->Sleepers.size(), 2U);
    Game::GameState = state;
    Component_MonsterHome::Application_UnSuspended();
    EXPECT_EQ(home->Sleepers.size(), 1U);
    EXPECT_GT(home->GetSleepSecondsLeftForAllOccupants(), 0);
}

// The gems, and how many sleep in the houses of the home, as a launch after a kill finds them.
std::pair<int, int> GemsAndSleepers(const StoredAfterAKill& stored) {
    int sleepers = 0;
    if (const auto level =
            QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                       "Level_Home", stored.text("Level_Home"))
                .As<SaveData_Level>()) {
        for (const auto& object : level->m_drawnObjectsData) {
            if (object->m_monsterHomeComponent)
                sleepers += static_cast<int>(object->m_monsterHomeComponent->m_sleeperGuids.size());
        }
    }
    return {stored.number("play_base_premium"), sleepers};
}

// Waking a house for gems is paid and done in one commit: a kill at any moment, whenever the automatic save comes,
// finds the gems spent and the elves up, or neither.
TEST_F(Creatures, AHouseWokenForGemsIsPaidAndWokenInOneCommit) {
    const Ref<DrawnObject> house = Place("MonsterHouse_1", {{0, 4}});
    const Ref<Component_MonsterHome> home = house->Home();
    for (const Vector2Int& cell : {Vector2Int{0, 0}, Vector2Int{2, 0}})
        home->EnterHome(Spawn("GardenElf_009_Lv1", cell), HomeEnterReasonID::Sleep, false);
    Tick(2);
    ASSERT_EQ(home->Sleepers.size(), 2U);
    Currencies::SetPremium(500);
    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    Tick(2);
    const auto before = GemsAndSleepers(InTheFile(device));
    ASSERT_EQ(before, std::pair(500, 2));

    home->Event_SpeedUpClicked();
    const auto after = std::pair(500 - home->GetSpeedUpCost(), 0);
    home->Event_SpeedUpConfirmed();
    // The game's automatic save may come in the same frame.
    QzSaveLoad::AutoSaveLevel();
    for (int frame = 0; frame < 600 && GemsAndSleepers(InTheFile(device)) != after; ++frame) {
        for (const auto& found : {GemsAndSleepers(InTheFile(device)), GemsAndSleepers(OnceThisFrameCommits())})
            EXPECT_TRUE(found == before || found == after)
                << found.first << " gems and " << found.second << " asleep in frame " << frame;
        Tick();
    }
    EXPECT_EQ(GemsAndSleepers(InTheFile(device)), after);
    EXPECT_TRUE(home->Sleepers.empty());
}

} // namespace

TEST_F(Creatures, AWanderingElfKeepsToOpenLand) {
    // The house stands in the meadow's corner, by the coast, so that its neighbourhood is mostly sea and fog.
    const Ref<DrawnObject> house = Place("MonsterHouse_1", {{0, kHeight - 1}});
    const Ref<Monster> elf = Spawn("GardenElf_009_Lv1", {1, kHeight - 1});
    const Ref<Board> board = Board::Instance();
    for (int walk = 0; walk < 40; ++walk) {
        elf->m_beingHomeObject = walk % 2 == 0 ? house : Ref<DrawnObject>();
        elf->SetToWander();
        ASSERT_TRUE(RunUntil([&] { return elf->MonsterState != MonsterStateID::Wander; }, 60)) << "walk " << walk;
        const Ref<Cell> under = board->GetCell(elf->X(), elf->Y());
        ASSERT_TRUE(under && !under->Fogged()) << "walk " << walk << " ended at " << elf->X() << "," << elf->Y();
    }
}

// A director's record lists its range and timers only when it has them; one that lacks some is still restored.
TEST_F(Creatures, AnEnemyDirectorRestoresFromARecordThatLacksATimer) {
    const Ref<EnemyDirector> director = SceneObject::Create()->AddComponent<EnemyDirector>();
    QzSyncObject tree;
    ASSERT_TRUE(tree.ReadFromJson(R"({"0":1,"1":2,"2":4.5,"7":3,"10":{"0":12.5,"1":60}})"));
    director->InitFromSaveData(ImportRecord<SaveData_EnemyDirector>(tree));

    EXPECT_EQ(director->SpawnState(), EnemyDirectorSpawnStateID::InSpawnZone);
    EXPECT_EQ(director->OnslaughtWave(), 3);
    const auto saved = director->GetSaveDataObject();
    EXPECT_EQ(saved->m_spawnTimer->m_timeLeft, 12.5f);
    EXPECT_EQ(saved->m_onslaughtTimer->m_timeLeft, Timer().GetSaveDataObject()->m_timeLeft);
    EXPECT_EQ(saved->m_onslaughtTimeRange->m_max, 0.0f);
}
