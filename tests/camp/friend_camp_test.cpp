#include "camp/world/qz_friend_camp.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/rarity.h"
#include "game/maps/map_data.h"
#include "services/cloud/qz_user_model.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"
#include "support/game_test.h"

namespace {

using Records = QzCampCreatures::Records;
using testing::ElementsAreArray;

class FriendCamp : public GameTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BootToLoaded()); }

    static Shared<SaveData_DrawnObject> Creature(const std::string& prefab, bool atHome) {
        auto record = MakeShared<SaveData_DrawnObject>();
        record->m_prefabName = prefab;
        record->m_monsterData = MakeShared<SaveData_Monster>();
        record->m_monsterData->m_homeLevelID = "Level_Home";
        record->m_monsterData->m_currentLevelID = atHome ? "Level_Home" : "Level_1_1";
        return record;
    }
    static Records Many(int count, const std::string& prefab, bool atHome) {
        Records records;
        for (int i = 0; i < count; ++i)
            records.push_back(Creature(prefab, atHome));
        return records;
    }
    static void KeepOrder(Records&) {}
};

TEST_F(FriendCamp, UpTo40CreaturesShowTheFirst20WhereverTheyAre) {
    const Records forty = Many(40, "GardenElf_008_Lv1", false);
    const Records shown = QzCampCreatures::Choose(forty, KeepOrder);
    EXPECT_THAT(shown, ElementsAreArray(forty.begin(), forty.begin() + 20));
    EXPECT_EQ(QzCampCreatures::Choose(Many(7, "GardenElf_008_Lv1", false), KeepOrder).size(), 7u);
}

TEST_F(FriendCamp, A41stCreatureSpreadsTheChoiceOverRarityAndLevelAndFillsUpFromTheFront) {
    const auto definition = MatchObjectDefinition::GetDefinition("GardenElf_008_Lv4");
    ASSERT_TRUE(definition && definition->Rarity_);
    ASSERT_EQ(definition->Rarity_->Rareness, RarityID::Common);
    // All common: their five-percent band gives one, and the front of the collection the other nineteen.
    const Records collection = Many(41, "GardenElf_008_Lv4", true);
    int shuffled = 0;
    const Records shown = QzCampCreatures::Choose(collection, [&](Records&) { ++shuffled; });
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shuffled, 6);
    EXPECT_EQ(shown[0], collection[0]);
    EXPECT_EQ(shown[1], collection[0]); // chosen twice
    EXPECT_EQ(shown[19], collection[18]);

    // Away from home, none is considered before the fill-up.
    const Records away = Many(41, "GardenElf_008_Lv4", false);
    EXPECT_THAT(QzCampCreatures::Choose(away, KeepOrder), ElementsAreArray(away.begin(), away.begin() + 20));
}

TEST_F(FriendCamp, OnlyAFriendWhoIsNeitherBlockedNorOfficialCanBeReportedAndBlocking) {
    auto friendUser = MakeShared<QzUserModel::Friend>();
    const Shared<QzUserModel> user = friendUser;
    EXPECT_TRUE(QzFriendUtils::ShowBlockOrReportUser(user, {}));
    friendUser->ProfileType = 1;
    EXPECT_FALSE(QzFriendUtils::ShowBlockOrReportUser(user, {}));
    friendUser->ProfileType = 0;
    QzFriendUtils::GetDefaultBlockAction(user)();
    EXPECT_TRUE(friendUser->IsBlocked);
    EXPECT_FALSE(QzFriendUtils::ShowBlockOrReportUser(user, {}));
    EXPECT_FALSE(QzFriendUtils::ShowBlockOrReportUser(nullptr, {}));
    const Shared<QzUserModel> stranger = MakeShared<QzUserModel::Player>();
    QzFriendUtils::GetDefaultBlockAction(stranger)(); // nothing to block
    EXPECT_FALSE(QzFriendUtils::ShowBlockOrReportUser(stranger, {}));
}

TEST_F(FriendCamp, TheCampIsLaidOverTheCurrentHomeMap) {
    const QzFriendCamp camp(nullptr, nullptr);
    ASSERT_TRUE(camp.map);
    EXPECT_GT(camp.map->m_widthInCells, 0);
    EXPECT_FALSE(camp.map->GroundDict.empty());
    EXPECT_FALSE(camp.IsPremiumLand4AfterSevenDays());
}

} // namespace

#include "camp/world/qz_camp.h"
#include "camp/world/qz_wanderer.h"
#include "engine/scene/templates.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/cell.h"
#include "garden/creatures/monster.h"
#include "garden/extras/scenery_motion.h"
#include "garden/objects/drawn_object.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "services/sync/qz_sync_object.h"

namespace {

using FriendCampView = GameTest;

// The player's own home, seen as a visitor would see it.
TEST_F(FriendCampView, RebuildsACampFromItsSaveAsPicturesThatWander) {
    BootToHome();
    for (int i = 0; i < 2; ++i) {
        const auto elf = DrawnObject::CreateInFreeCell("GardenElf_009_Lv1");
        ASSERT_TRUE(RunUntil([&] { return elf.IsDone(); }));
    }
    RunFor(2);
    Game::Instance()->SaveCurrentSceneAndPlayerData();
    Tick(2);
    const auto saved = QzSaveLoad::LoadLevelData("Level_Home");
    ASSERT_TRUE(saved);
    // As a friend has it: the camp document's text of the saved home, read back. Every object keeps its place.
    QzSyncObject tree;
    ASSERT_TRUE(tree.ReadFromJson(saved->ExportText()));
    const auto level = MakeShared<SaveData_Level>();
    level->Import(tree);
    ASSERT_EQ(level->m_drawnObjectsData.size(), saved->m_drawnObjectsData.size());
    for (std::size_t index = 0; index < saved->m_drawnObjectsData.size(); ++index) {
        EXPECT_EQ(level->m_drawnObjectsData[index]->m_exists_position,
                  saved->m_drawnObjectsData[index]->m_exists_position);
        EXPECT_EQ(level->m_drawnObjectsData[index]->m_position, saved->m_drawnObjectsData[index]->m_position);
    }
    auto user = MakeShared<QzUserModel::Friend>();
    user->SetCampName("Hazel's garden");
    const auto camp = SceneObject::Create("Camp")->AddComponent<QzCamp>();
    EXPECT_FALSE(camp->IsEnabled());
    const auto monsters = QzSaveLoad::LoadMonsters();
    ASSERT_TRUE(monsters);
    EXPECT_GE(monsters->OwnedMonsters.Count(), 2);
    // The camp is built over frames, as the home's board is, so that no frame holds all of it.
    auto campData = MakeShared<QzFriendCamp>(level, monsters);
    const std::weak_ptr<QzFriendCamp> builtFrom = campData.Pointer();
    const Task<> loading = camp->LoadCamp(user, std::move(campData));
    int frames = 0;
    for (; !camp->IsEnabled() && frames < 600; ++frames)
        Tick();
    EXPECT_GT(frames, 1);
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }, 20));
    EXPECT_TRUE(camp->IsEnabled());
    // Once it stands, the camp holds nothing of what it was built from.
    EXPECT_TRUE(RunUntil([&] { return builtFrom.expired(); }, 5));
    ASSERT_FALSE(camp->VisibleIndices().empty());
    for (const QzIndex index : camp->VisibleIndices()) {
        EXPECT_GE(index.y, 3) << index.ToString();
        EXPECT_EQ(camp->Ground().Get(index)->Index(), Vector2Int(index.x, index.y));
    }
    EXPECT_FALSE(camp->FoggedIndices().empty());
    // The objects stand where they were saved.
    const auto standsAt = [&](Vector3 place) {
        return std::ranges::any_of(camp->Object()->Children(), [&](const Ref<SceneObject>& child) {
            return glm::distance(child->Position(), place) < 1e-3f;
        });
    };
    int placed = 0;
    for (const auto& object : level->m_drawnObjectsData) {
        if (object->m_exists_position && !object->m_exists_monsterData && object->m_prefabName != "Vuzi_Ship" &&
            !object->m_prefabName.starts_with("Loot_Orb") && engine::Templates::Exists(object->m_prefabName)) {
            EXPECT_TRUE(standsAt(object->m_position)) << object->m_prefabName;
            ++placed;
        }
    }
    EXPECT_GT(placed, 0);
    // The creatures wander, each hovering as it goes and turning to face the way that it walks.
    const auto walkers = camp->Object()->GetComponentsInChildren<QzWanderer>();
    EXPECT_FALSE(walkers.empty());
    const auto turners = camp->Object()->GetComponentsInChildren<QzRotator>();
    EXPECT_EQ(turners.size(), walkers.size());
    EXPECT_EQ(camp->Object()->GetComponentsInChildren<QzFlying>().size(), walkers.size());
    ASSERT_TRUE(camp->GetDragonDestination());
    // Drawn looking left, a creature that sets off to the right turns round.
    bool turnedRight = false;
    for (int frame = 0; frame < 8 * 60 && !turnedRight; ++frame) {
        Tick();
        turnedRight = std::ranges::any_of(
            turners, [](const auto& turner) { return turner->Object()->LocalEulerAngles().y > 90; });
    }
    EXPECT_TRUE(turnedRight);
}

// A visit begins at home, which keeps its map once read: the camp is laid over that one, the same as one read anew.
TEST_F(FriendCampView, IsLaidOverTheMapThatTheHomeKeeps) {
    BootToHome();
    const QzFriendCamp camp(nullptr, nullptr);
    ASSERT_TRUE(camp.map);
    EXPECT_EQ(camp.map, Level::KeptHomeMap());
    Level::ReloadFromSave();
    const QzFriendCamp read(nullptr, nullptr);
    ASSERT_TRUE(read.map);
    EXPECT_NE(read.map, camp.map);
    EXPECT_EQ(read.map->m_widthInCells, camp.map->m_widthInCells);
    EXPECT_EQ(read.map->m_heightInCells, camp.map->m_heightInCells);
    EXPECT_EQ(read.map->xCellOffset, camp.map->xCellOffset);
    EXPECT_EQ(read.map->yCellOffset, camp.map->yCellOffset);
    EXPECT_EQ(read.map->GroundDict.size(), camp.map->GroundDict.size());
}

} // namespace

#include "engine/async/waits.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/values/json.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "platform/storage/save_utils.h"
#include "social/visits/friend_camp_visit.h"
#include "support/work_aside_held.h"
#include "ui/framework/ui_system.h"

namespace {

using engine::Json;

class FriendCampVisits : public GameTest {
protected:
    static std::string Answer(const Json& camp) {
        return Json::Object({{"result", "ok"},
                             {"data", Json::Object({{"uid", "hazel"}, {"name", "Hazel's garden"}, {"camp", camp}})}})
            .Dump();
    }
    static std::string SavedHome() {
        Game::Instance()->SaveCurrentSceneAndPlayerData();
        SaveUtils::StoreHeldWrites();
        return Answer(Json::Object({{"level", SaveUtils::GetString(QzSaveLoad::GetLevelFileName("Level_Home"))},
                                    {"monsters", SaveUtils::GetString(QzSaveLoad::kOwnedMonsters)}}));
    }
    static int NoCampToasts() {
        int toasts = 0;
        for (const auto& text : UISystem::Instance().ugui_mostTopTran()->GetComponentsInChildren<engine::Text>())
            toasts += text->GetText() == "This friend's camp cannot be visited yet." ? 1 : 0;
        return toasts;
    }
};

// The camp's records are made on a worker while the frames go on: held, the visit waits for them, and a second answer
// meanwhile is not entered; let go, the visit goes there and builds the camp.
TEST_F(FriendCampVisits, ReadTheCampAsideAndGoThereOnceItIsRead) {
    BootToHome();
    const std::string answer = SavedHome();
    engine::Waits::SetLateResultsWaited(false);
    WorkAsideHeld held;
    FriendCampVisit::EnterFromReply(answer);
    for (int frame = 0; frame < 5; ++frame)
        Tick();
    const bool readHere = Game::GameState != GameStateID::InLevel;
    FriendCampVisit::EnterFromReply(answer);
    held.LetGo();
    const bool went = RunUntil([] { return Game::GameState == GameStateID::LoadingFriendCamp; }, 20);
    engine::Waits::SetLateResultsWaited(true);
    EXPECT_FALSE(readHere) << "the camp is read on the game's thread";
    ASSERT_TRUE(went);
    ASSERT_TRUE(RunUntil([] { return Game::GameState == GameStateID::InFriendCamp; }, 30));
    const Ref<QzCamp> camp = engine::World::FindComponent<QzCamp>();
    ASSERT_TRUE(camp);
    ASSERT_TRUE(RunUntil([&] { return camp->IsEnabled(); }, 30));
    EXPECT_EQ(engine::World::FindComponents<QzCamp>().size(), 1u);
    EXPECT_EQ(Game::Instance()->i_user->CampName(), "Hazel's garden");
    EXPECT_FALSE(Game::Instance()->i_campData) << "the game keeps the camp's records after the camp is built";
    // On the way home, what the view does not show goes to sleep while the panels close, and what it shows stays.
    Game::Instance()->Request_LoadHome(false);
    Tick();
    ASSERT_TRUE(camp && camp->Object()->IsActiveInHierarchy());
    const Rect view = CameraManager::Camera()->VisibleRect();
    int asleep = 0;
    int inView = 0;
    for (const Ref<SceneObject>& object : camp->Object()->Children()) {
        const bool seen = view.Contains(Vector2(object->Position()));
        asleep += object->IsActive() ? 0 : 1;
        inView += seen ? 1 : 0;
        EXPECT_TRUE(!seen || object->IsActive()) << object->Name() << " is in view";
    }
    EXPECT_GT(asleep, 0);
    EXPECT_GT(inView, 0);
    WaitForLevel("Level_Home");
}

// An answer without a camp that can be read says so, and the player stays at home; so does a camp whose text is
// damaged so that reading it throws, on the worker that reads it.
TEST_F(FriendCampVisits, ACampThatCannotBeReadSaysSoAndTheGameStaysAtHome) {
    BootToHome();
    const std::string whole = SavedHome();
    const std::string answers[] = {
        R"({"result":"ok","data":{"uid":"hazel"}})",
        R"({"result":"failed","data":{"camp":{"level":"{}"}}})",
        Answer(Json::Object({{"level", "no record"}})),
        Answer(Json::Object({{"level", R"({"CurrentPoints":"\u12"})"}})),
        "not an answer",
    };
    for (const std::string& answer : answers) {
        const int before = NoCampToasts();
        FriendCampVisit::EnterFromReply(answer);
        RunFor(0.5);
        EXPECT_EQ(NoCampToasts(), before + 1) << answer;
        EXPECT_EQ(Game::GameState, GameStateID::InLevel) << answer;
        RunFor(4);
    }
    // Once told, a visit goes as before.
    FriendCampVisit::EnterFromReply(whole);
    EXPECT_TRUE(RunUntil([] { return Game::GameState == GameStateID::InFriendCamp; }, 30));
    Game::Instance()->Request_LoadHome(false);
    WaitForLevel("Level_Home");
}

} // namespace
