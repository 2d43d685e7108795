#include "game/levels/level.h"

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "engine/input/input.h"
#include "engine/scene/teardown.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "progress/tips/tome_tip.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"
#include "ui/framework/ui_panel_scene_change.h"

namespace {

constexpr auto kFirst = "Level_1_1";
constexpr auto kChallenge = "Level_1_4_Challenge";

struct StoredGarden;

class Levels : public GameTest {
protected:
    static Level& Current() { return *Game::Instance()->CurrentLevel; }

    // Without the tips, which would stop the clock.
    void Enter(const std::string& levelID) {
        BootToLoaded();
        TomeTip::Tips.Clear();
        EnterLevel(levelID);
    }

    // The home with its fog lifted, up to `flowers` flowers more and a creature, saved whole: what its save holds.
    StoredGarden FillAndSaveTheHome(int flowers);
};

TEST_F(Levels, AWinHealsTheLandAndIsRecordedOnceTheRewardsAreTaken) {
    Enter(kFirst);
    Current().UpdatePointsCount(-50);
    EXPECT_EQ(Current().Points, 0);
    Current().UpdatePointsCount(250);
    RunFor(1);
    Game::Instance()->LevelCompleted();
    Game::Instance()->Defeated();

    Level::isOpenPremiumShop = true;
    RunFor(5);
    EXPECT_EQ(Current().CompletedState(), LevelCompleteStateID::PauseBeforeHealDeadLand);
    Level::isOpenPremiumShop = false;

    ASSERT_TRUE(RunUntil([] { return Current().PointsTallyState() == PointsTallyStateID::WaitForContinueTap; }, 30));
    EXPECT_FALSE(Board::Instance()->HasDeadCells());
    EXPECT_GE(Board::Instance()->EmptyCells.size(), 5u);
    EXPECT_GE(Current().m_scoreStamp, WinStampTierID::Great);
    const int points = Current().Points;

    engine::InputFeed::MouseDown({5, 5});
    engine::InputFeed::BeginFrame();
    ASSERT_TRUE(RunUntil([] { return Current().CompletedState() == LevelCompleteStateID::BringHomeMenu; }));
    engine::InputFeed::CancelAll();
    engine::InputFeed::BeginFrame();
    EXPECT_FALSE(QzSaveLoad::LoadLevelStats(kFirst));

    // The reward panel's Continue leaves as it does after a match-3 win.
    match3::LevelController::ExitMatch3Level();
    WaitForLevel("Level_Home");
    EXPECT_FALSE(Current().BringHomeMenuDone());
    const auto stats = QzSaveLoad::LoadLevelStats(kFirst);
    EXPECT_EQ(stats->m_timesWon, 1);
    EXPECT_EQ(stats->m_timesWonSinceLastReward, 1);
    EXPECT_EQ(stats->m_highScore, points);
    EXPECT_NEAR(stats->m_bestTime, 1, 0.1);
    EXPECT_FALSE(Level::LevelSaveFileExists(kFirst));
}

TEST_F(Levels, ALevelLeftAfterItsWinIsRecordedOnTheNextEntry) {
    Enter(kFirst);
    Game::Instance()->LevelCompleted();
    EnterLevel("Level_1_2");
    Game::Instance()->LoadLevel(kFirst);
    WaitForLevel("Level_Home");
    EXPECT_EQ(QzSaveLoad::LoadLevelStats(kFirst)->m_timesWon, 1);

    EnterLevel(kFirst);
    EXPECT_EQ(Current().State(), LevelStateID::Playing);
}

TEST_F(Levels, ADefeatFadesOutAndLeadsHome) {
    Enter(kFirst);
    Game::Instance()->Defeated();
    RunFor(10.5);
    EXPECT_EQ(Game::CurrentLevelID(), kFirst);
    WaitForLevel("Level_Home");
    EXPECT_EQ(QzSaveLoad::LoadLevelStats(kFirst)->m_timesLost, 1);
    EXPECT_FALSE(Level::LevelSaveFileExists(kFirst));
}

TEST_F(Levels, AChallengeSellsTimeKeepsItsClockAndResetsWhenDeclined) {
    Enter(kChallenge);
    Currencies::SetPremium(550);
    std::vector<int> prices;
    for (int i = 0; i < 5; ++i) {
        const int before = Currencies::Premium();
        ChallengeLevelController::Instance()->OnExtraTimePurchased();
        prices.push_back(before - Currencies::Premium());
    }
    EXPECT_EQ(prices, (std::vector{0, 50, 100, 200, 200}));

    ChallengeLevelController::Instance()->timeLeftInSeconds = 2.5f;
    EnterLevel(kFirst);
    EnterLevel(kChallenge);
    const auto clock = ChallengeLevelController::Instance();
    EXPECT_NEAR(clock->TimeLeftInSeconds(), 2.5, 0.2);
    EXPECT_EQ(clock->GetTimeBoostCost(), 200);
    clock->OnExtraTimeCancelled();
    EXPECT_EQ(Current().State(), LevelStateID::Playing);

    RunFor(3);
    EXPECT_EQ(clock->levelState, ChallengeLevelController::LevelState::Finished);
    EXPECT_EQ(clock->TimeLeftInSeconds(), 0);
    clock->OnExtraTimeCancelled();
    WaitForLevel("Level_Home");
    EXPECT_FALSE(Level::LevelSaveFileExists(kChallenge));
}

TEST_F(Levels, TheAutoSaveStoresTheEssentialsAndTakesRewardsOnlyIntoAWholeHome) {
    BootToHome();
    QzSaveLoad::SaveBringHomeData(MakeShared<SaveData_BringHome>());
    Current().LoadComplete = false;
    QzSaveLoad::AutoSaveLevel();
    EXPECT_TRUE(SaveUtils::HasKey("_ObjectDefState") && SaveUtils::HasKey("_BringHome"));
    EXPECT_FALSE(SaveUtils::HasKey("Level_Home"));

    Current().LoadComplete = true;
    QzSaveLoad::AutoSaveLevel();
    EXPECT_FALSE(SaveUtils::HasKey("_BringHome"));
    EXPECT_TRUE(SaveUtils::HasKey("Level_Home"));
}

// The home's creatures are stored apart from its board, from records that the auto-save first brings up to date.
TEST_F(Levels, TheAutoSaveStoresTheCreaturesAsTheyAreNow) {
    BootToHome();
    Monster::Cheat_AllAutonomyOn = false;
    const Ref<Monster> owned = DrawnObject::Create("GardenElf_009_Lv1")->AsMonster();
    Tick(2);
    ASSERT_TRUE(OwnedMonsterManager::MonsterBelongsInOwnedList(owned));
    owned->SetRootPosition(owned->X() + 3, owned->Y() + 2);
    const Vector3 now = owned->RootPosition();
    {
        // The save's texts are made once this is gone: a creature that moves meanwhile, and its live record brought
        // up to date, are not the save's.
        const SaveUtils::HeldWrites held;
        QzSaveLoad::AutoSaveLevel();
        owned->SetRootPosition(owned->X() + 5, owned->Y() + 5);
        OwnedMonsterManager::UpdateMonsterData(owned);
    }

    const Shared<SaveData_OwnedMonsters> stored = QzSaveLoad::LoadMonsters();
    ASSERT_TRUE(stored && stored->OwnedMonsters.ContainsKey(owned->GUID()));
    EXPECT_EQ(stored->OwnedMonsters.At(owned->GUID())->m_position, now);
}

// A creature that has not changed since the last save gives that save's record again, which the save's copy shares;
// one changed in anything that its record holds gives a new one that holds the change, and the stored text is that of
// a record made afresh. The check of reused records compares each with a fresh one as well.
TEST_F(Levels, ACreatureKeepsItsSavedRecordUntilItChanges) {
    BootToHome();
    Monster::Cheat_AllAutonomyOn = false;
    const Ref<Monster> elf = DrawnObject::Create("GardenElf_009_Lv1")->AsMonster();
    Tick(2);
    ASSERT_TRUE(OwnedMonsterManager::MonsterBelongsInOwnedList(elf));
    const auto saved = [&] {
        const Shared<SaveData_OwnedMonsters> copy = OwnedMonsterManager::UpdateFromCurrentLevelForSave();
        EXPECT_TRUE(copy) << "every creature's record is its own";
        return copy ? copy->OwnedMonsters.At(elf->GUID()) : nullptr;
    };
    const Ref<DrawnObject> flower = DrawnObject::Create("Dreamflower_2");
    Tick(1);
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved", [&] { elf->SetRootPosition(elf->X() + 2, elf->Y() + 1); }},
        {"worked", [&] { --elf->m_workCapacityLeft; }},
        {"renamed", [&] { elf->FirstName += "a"; }},
        {"gone away", [&] { elf->m_currentLevelID = kFirst; }},
        {"back", [&] { elf->m_currentLevelID = elf->m_homeLevelID; }},
        {"carrying", [&] { elf->m_carryObject = flower; }},
        {"carrying more",
         [&] {
             ++flower->dupeADCount;
             flower->NoteSavedChange();
         }},
        {"put down", [&] { elf->m_carryObject = nullptr; }},
    };
    Shared<SaveData_DrawnObject> last = saved();
    ASSERT_TRUE(last);
    for (const auto& [what, change] : changes) {
        EXPECT_EQ(saved().Get(), last.Get()) << "unchanged before " << what;
        const std::string before = last->ExportText();
        change();
        const Shared<SaveData_DrawnObject> now = saved();
        ASSERT_TRUE(now);
        EXPECT_NE(now.Get(), last.Get()) << what;
        EXPECT_NE(now->ExportText(), before) << what;
        EXPECT_EQ(last->ExportText(), before) << "a record given to a save stays as it was: " << what;
        last = now;
    }
    EXPECT_EQ(last->m_monsterData->m_name, elf->FirstName);
    EXPECT_FALSE(last->m_monsterData->m_exists_carryObject);

    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    const Shared<SaveData_OwnedMonsters> stored = QzSaveLoad::LoadMonsters();
    ASSERT_TRUE(stored && stored->OwnedMonsters.ContainsKey(elf->GUID()));
    EXPECT_EQ(stored->OwnedMonsters.At(elf->GUID())->ExportText(), elf->GetSaveDataObject()->ExportText());
}

// The save's copy of the creatures shares the records just made with the game, which gives a creature a record of its
// own before it changes one: one sent home while the save's text is made goes home in the live record alone.
TEST_F(Levels, ACreatureSentHomeWhileItsSaveIsWrittenGoesHomeInTheLiveRecordAlone) {
    BootToHome();
    Monster::Cheat_AllAutonomyOn = false;
    const Ref<Monster> visitor = DrawnObject::Create("GardenElf_009_Lv1")->AsMonster();
    Tick(2);
    visitor->m_currentLevelID = kFirst;
    const Shared<SaveData_OwnedMonsters> saved = OwnedMonsterManager::UpdateFromCurrentLevelForSave();
    ASSERT_TRUE(saved);
    const auto& live = OwnedMonsterManager::GetSaveData()->OwnedMonsters;
    const Shared<SaveData_DrawnObject> record = saved->OwnedMonsters.At(visitor->GUID());
    EXPECT_EQ(live.At(visitor->GUID()).Get(), record.Get());

    const Task<> goingHome = OwnedMonsterManager::UnSummon(visitor);
    EXPECT_EQ(record->m_monsterData->m_currentLevelID, kFirst);
    EXPECT_EQ(live.At(visitor->GUID())->m_monsterData->m_currentLevelID, visitor->m_homeLevelID);
    EXPECT_FALSE(visitor->m_homeLevelID.empty());
}

// What the garden's save holds, as the next start reads it: its objects, its cells and where its creatures stand on
// the ground.
struct StoredGarden {
    std::size_t objects = 0;
    std::size_t cells = 0;
    std::vector<Vector2> creatures;
    bool operator==(const StoredGarden&) const = default;
};

StoredGarden ReadStoredGarden() {
    const auto level = QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                                  "Level_Home", SaveUtils::GetString("Level_Home"))
                           .As<SaveData_Level>();
    StoredGarden stored{level->m_drawnObjectsData.size(), level->m_boardData->m_cellsData.size(), {}};
    const Shared<SaveData_OwnedMonsters> owned = QzSaveLoad::LoadMonsters();
    for (const auto& [guid, creature] : owned->OwnedMonsters) {
        if (creature)
            stored.creatures.emplace_back(creature->m_position);
    }
    return stored;
}

StoredGarden Levels::FillAndSaveTheHome(int flowers) {
    for (const auto& area : engine::World::FindComponents<Component_FogArea>())
        area->DEBUG_UnfogInstantly();
    RunFor(10);
    const Board& board = *Board::Instance();
    for (int i = 0; i < flowers && !board.EmptyLivingCells.empty(); ++i)
        MatchObjectDefinition::GetDefinition("Dreamflower_1")
            ->CreateInMetaCell(MakeShared<MetaCell>(board.EmptyLivingCells.back()));
    DrawnObject::Create("GardenElf_009_Lv1");
    Tick(2);
    QzSaveLoad::AutoSaveLevel();
    return ReadStoredGarden();
}

// The garden is built over many frames behind the cover of the change of scene. A save in any of them, automatic or on
// leaving, keeps the garden's last whole save, and the garden once built saves all that it had.
TEST_F(Levels, ASaveWhileTheGardenIsBuiltKeepsItsLastWholeSave) {
    BootToHome();
    const StoredGarden whole = FillAndSaveTheHome(30);
    ASSERT_GT(whole.objects, 20U);
    ASSERT_FALSE(whole.creatures.empty());

    Game::Instance()->LoadLevel("Level_Home");
    int loadingFrames = 0;
    int buildingFrames = 0;
    while (!Game::IsLevelUp()) {
        Tick();
        if (Game::GameState != GameStateID::LoadingLevel)
            continue;
        ASSERT_LT(++loadingFrames, 1000);
        const Shared<Level> level = Game::Instance()->CurrentLevel;
        const Ref<Board> building = Board::Instance();
        if (level && !level->LoadComplete && building && !building->AllCells.empty()) {
            ++buildingFrames;
            const Ref<UIPanel_SceneChange> cover = UIPanel_SceneChange::Instance();
            EXPECT_TRUE(cover && cover->IsUp())
                << "the garden is built behind the cover, in the load's frame " << loadingFrames;
        }
        QzSaveLoad::AutoSaveLevel();
        Game::Instance()->SaveCurrentSceneAndPlayerData();
        ASSERT_EQ(ReadStoredGarden(), whole) << "in the load's frame " << loadingFrames;
    }
    EXPECT_GT(buildingFrames, 3) << "the build is spread over frames";

    QzSaveLoad::AutoSaveLevel();
    EXPECT_EQ(ReadStoredGarden(), whole);
}

// A garden that is left is torn down over frames, a share in each, while the next level is built; its board, asleep,
// still stands meanwhile. A save in those frames, automatic or on leaving, keeps the garden's last whole save rather
// than the part of it that has not heard yet that it goes.
TEST_F(Levels, ASaveWhileTheGardenIsTornDownKeepsItsLastWholeSave) {
    BootToHome();
    const StoredGarden whole = FillAndSaveTheHome(30);
    ASSERT_GT(whole.objects, 20U);
    // Stones of the garden's ground, enough that the teardown takes several frames.
    for (size_t i = 0; i < engine::World::kTornDownPerFrame; ++i)
        engine::SceneObject::Create("Pebble", Board::Instance()->Object());

    Game::Instance()->LoadLevel(kFirst);
    int teardownFrames = 0;
    for (int frame = 0; !Game::IsLevelUp(); ++frame) {
        ASSERT_LT(frame, 1000);
        Tick();
        if (!engine::Teardown::AnyUnderway())
            continue;
        ++teardownFrames;
        QzSaveLoad::AutoSaveLevel();
        Game::Instance()->SaveCurrentSceneAndPlayerData();
        ASSERT_EQ(ReadStoredGarden(), whole) << "in the teardown's frame " << teardownFrames;
    }
    EXPECT_GT(teardownFrames, 1) << "the garden is torn down over frames";
}

} // namespace
