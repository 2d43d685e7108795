#include "camp/world/qz_camp.h"

#include "camp/daily_chests/qz_daily_chests_manager.h"
#include "camp/world/qz_wanderer.h"
#include "core/globals/globals.h"
#include "data/loot/loot_orb.h"
#include "engine/async/aside.h"
#include "engine/async/frame_budget.h"
#include "engine/async/waits.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/maps/map_data.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/input_manager.h"
#include "garden/extras/scenery_motion.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal.h"
#include "services/cloud/qz_user_model.h"
#include "services/save/board_records.h"
#include "services/save/drawn_object_record.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"

#include <algorithm>
#include <future>
#include <span>

REGISTER_COMPONENT(QzCamp);

namespace {

using Action = GameActionTypeID;

// Rows nearer than this are the home's shore, which a camp leaves out.
constexpr int kFirstRow = 3;
constexpr float kWalkerSpeed = 2, kWalkerSpeedFactor = 0.65f;
constexpr RangeF kWalkerIdle{2.5f, 5.5f};
constexpr float kHoverHeight = 0.22f, kHoverSeconds = 2;
constexpr RangeF kHoverDelay{0, 1};
constexpr Vector3 kCameraPosition{-1.3920093f, 22.62644f, -10};
constexpr float kCameraSize = 8.104266f;
constexpr float kZoomMin = 3.02f, kZoomMax = 11.3f;
constexpr float kDepthExtent = 499999.5f;
constexpr float kMusicDelay = 2;
constexpr auto kDailyQuestShip = "Vuzi_Ship";
constexpr auto kLootOrbPrefix = "Loot_Orb";
// The camp is built behind the cover of the change of scene over as many frames as it needs, as the home's board is,
// and at its pace: a frame spends this many units, a unit being about what a tile of land costs to make or to lay,
// some twenty thousand instructions. A cover of fog, an icon, costs about twice that.
constexpr int kUnitsPerFrame = 100;
constexpr int kTileCost = 1;
constexpr int kCoverCost = 2;
constexpr int kObjectCost = 2;
constexpr int kCreatureCost = 4;
// As the visitor leaves: the objects put to sleep in a frame, each about a thousand instructions, about half of what a
// crowded camp's view does not show, so that the frame that asks for the way home and the one in which the scene goes
// share the camp's sleep; and how far beyond the view, in world units at the least, one may stand and still show.
constexpr int kSleptPerFrame = 3000;
constexpr float kSightMargin = 4;

// The cover of the change of scene, held up while the camp is built and taken away however the build ends.
class HeldCover {
public:
    HeldCover() : m_up(UIPanel_SceneChange::RaiseAtOnce()) {}
    HeldCover(const HeldCover&) = delete;
    HeldCover& operator=(const HeldCover&) = delete;
    ~HeldCover() { Drop(); }

    void Drop() {
        if (std::exchange(m_up, false))
            UIPanel_SceneChange::DropAtOnce();
    }

private:
    bool m_up;
};

Vector2 Centre(QzIndex index) {
    return {index.x + 0.5f, index.y + 0.5f};
}

// What a camp was built from, let go of on another thread: a crowded camp's records take millions of instructions to
// free. The next camp's wait for the last one's.
void LetGoAside(Shared<QzFriendCamp> campData) {
    static std::future<void> lettingGo;
    if (lettingGo.valid())
        engine::Waits::Await("a friend's camp's records being let go of", lettingGo);
    lettingGo = engine::RunAside([campData = std::move(campData)]() mutable { campData = nullptr; });
}

} // namespace

const std::map<GameActionTypeID, std::string> QzCamp::fogPrefabMap{
    {Action::PremiumLand, "Fog_Gold"},  {Action::PremiumLand2, "Fog_Gold"}, {Action::PremiumLand3, "Fog_Gold"},
    {Action::PremiumLand4, "Fog_Gold"}, {Action::PremiumLand5, "Fog_Gold"}, {Action::DragonPower, "Fog_Purple"},
};

void QzCamp::Describe(Fields& fields) {
    fields.Handler("QuitCamp", this, &QzCamp::QuitCamp);
    fields.Handler("OnReportClicked", this, &QzCamp::OnReportClicked);
}

// --- Building the view ---

Task<> QzCamp::LoadCamp(Shared<QzUserModel> user_, Shared<QzFriendCamp> campData) {
    user = std::move(user_);
    friendCampData = std::move(campData);
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->isInFriendArea = true;
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->InitFriendCamp();
    iso = QzIsometric::Camp();
    if (const auto hud = CommonUISystem::Instance(); hud && user)
        hud->ResetMainPanel_ForFriendsCamp(user->CampName(), user->ProfilePicUrl, user->StarCount, user->DragonPower,
                                           user->Score);
    // The camp is built over frames behind the cover of the change of scene, and shows at once when it stands, as
    // one built in a single frame would.
    HeldCover cover;

    const MapData& map = *friendCampData->map;
    const QzIndex size{map.m_widthInCells, map.m_heightInCells};
    QzGrid<bool> fogs(size);
    if (const auto& level = friendCampData->level; level && level->m_boardData && level->m_boardData->m_fogMapData) {
        const auto& fogMap = level->m_boardData->m_fogMapData->m_fogGroupIDMapDict;
        fogs.Init([&](QzIndex index) { return fogMap.Get({index.x, index.y}, FogGroupID::NONE) != FogGroupID::NONE; });
    }
    QzGrid<bool> deaths(size);
    QzGrid<Shared<SaveData_DeathComponent>> deathComps(size);
    if (const auto& level = friendCampData->level; level && level->m_boardData) {
        for (const auto& cell : level->m_boardData->m_cellsData) {
            if (!cell || !cell->m_exists_deathComponent)
                continue;
            deaths.Set({cell->m_xIndex, cell->m_yIndex}, true);
            deathComps.Set({cell->m_xIndex, cell->m_yIndex}, cell->m_deathSaveData);
        }
    }

    const auto budget = MakeShared<engine::FrameBudget>(kUnitsPerFrame, engine::CancellationToken::WhileAlive(this));
    co_await LoadTiles(fogs, deaths, deathComps, budget);
    co_await LoadFogCovers(fogs, budget);
    co_await LoadObjects(budget);
    co_await LoadCreatures(budget);
    QzDailyChestsManager::OnEnterFriendCamp();
    SetUpCamera(size, fogs);
    cover.Drop();
    // The camp stands: what it was built from is done with, and held by nothing else.
    LetGoAside(std::move(friendCampData));

    SetEnabled(true);
    AudioManager::Instance()->StopBackgroundMusic(0);
    AudioManager::Instance()->Play(AudioManager::SFX_Moon_RewardObtained, 1);
    co_await WaitSeconds(kMusicDelay);
    StartMusic();
}

Task<> QzCamp::LoadTiles(QzGrid<bool> fogs, QzGrid<bool> deaths, QzGrid<Shared<SaveData_DeathComponent>> deathComps,
                         Shared<engine::FrameBudget> budget) {
    const MapData& map = *friendCampData->map;
    ground = QzGrid<Ref<Cell>>(fogs.dimensions());
    for (const auto& [position, tile] : map.GroundDict) {
        if (!tile || position.x < 0 || position.y < kFirstRow)
            continue;
        co_await budget->Spend(kTileCost);
        const QzIndex index{position.x, position.y};
        const Ref<SceneObject> object = Instantiate(tile->PrefabName());
        if (!object)
            continue;
        Place(object, iso->GetPosition3D(Centre(index)));
        ground.Set(index, object->GetComponent<Cell>());
    }

    std::vector<QzIndex> laid;
    ground.Enumerate([&](QzIndex index, const Ref<Cell>& cell) {
        if (cell)
            laid.push_back(index);
    });
    for (const QzIndex index : laid) {
        co_await budget->Spend(kTileCost);
        const Ref<Cell> cell = ground.Get(index);
        if (!cell)
            continue;
        cell->SetIndex(index.x, index.y);
        cell->m_right = ground.Get({index.x + 1, index.y});
        cell->m_left = ground.Get({index.x - 1, index.y});
        cell->m_down = ground.Get({index.x, index.y - 1});
        cell->m_up = ground.Get({index.x, index.y + 1});
        cell->InitHomeTileRender(true);
        cell->InitWallsAndTufts(true, false);
        const Shared<TiledTile> deathTile = map.DeathDict.Get({index.x, index.y});
        if (deaths.Get(index)) {
            cell->Object()->AddComponent<Component_FilledWithDeath>()->InitFromSave(deathComps.Get(index),
                                                                                    cell->Object());
        } else if (fogs.Get(index) && deathTile && deathTile->DeadLevelValue >= 1) {
            cell->Object()->AddComponent<Component_FilledWithDeath>()->InitDeadLevel(deathTile->DeadLevelValue,
                                                                                     cell->Object(), true);
        }
        visibleIndices.push_back(index);
    }
}

Task<> QzCamp::LoadFogCovers(QzGrid<bool> fogs, Shared<engine::FrameBudget> budget) {
    const auto home = LevelDataManager::Get(Level::LevelHomeID);
    const auto& level = friendCampData->level;
    if (!home || !level || !level->m_boardData || !level->m_boardData->m_fogMapData)
        co_return;
    const auto& fogMap = level->m_boardData->m_fogMapData->m_fogGroupIDMapDict;
    std::vector<QzIndex> fogged;
    fogs.Enumerate([&](QzIndex index, bool fogged_) {
        if (fogged_)
            fogged.push_back(index);
    });
    for (const QzIndex index : fogged) {
        const FogGroupID group = fogMap.Get({index.x, index.y}, FogGroupID::NONE);
        const Shared<Goal> goal = home->FogGoals.ContainsKey(group) ? home->FogGoals[group] : nullptr;
        if (!goal || !fogPrefabMap.contains(goal->GoalType))
            continue;
        co_await budget->Spend(kCoverCost);
        const Ref<DrawnObject> cover =
            co_await DrawnObject::CreateIcon_ForInWorldAsync(fogPrefabMap.at(goal->GoalType));
        if (!cover)
            continue;
        Place(cover->Root(), iso->GetPosition3D(Centre(index)));
        foggedIndices.push_back(index);
    }
}

Task<> QzCamp::LoadObjects(Shared<engine::FrameBudget> budget) {
    const auto& level = friendCampData->level;
    if (!level)
        co_return;
    const auto saved = level->m_drawnObjectsData;
    for (const auto& record : saved) {
        if (!record || record->m_prefabName == kDailyQuestShip || !engine::Templates::Exists(record->m_prefabName))
            continue;
        std::string treasure;
        if (record->m_prefabName.starts_with(kLootOrbPrefix)) {
            const auto& loot = record->m_customLootData;
            treasure = loot && !loot->m_lootPrefabNames.empty() ? loot->m_lootPrefabNames.front() : "";
            if (treasure.empty() || !engine::Templates::Exists(treasure))
                continue;
        }
        co_await budget->Spend(kObjectCost);
        const Ref<DrawnObject> picture = co_await DrawnObject::CreateIcon_ForInWorldAsync(record->m_prefabName);
        if (!picture)
            continue;
        if (!treasure.empty())
            if (const Ref<LootOrb> orb = picture->GetComponentInChildren<LootOrb>())
                orb->AddTreasure(treasure);
        Place(picture->Root(), record->m_position);
        if (record->m_wasDeadWhenSaved)
            picture->Object()->AddComponent<Component_FilledWithDeath>()->InitDeadLevel(1, picture->Root(), false);
    }
}

Task<> QzCamp::LoadCreatures(Shared<engine::FrameBudget> budget) {
    const auto& monsters = friendCampData->monsters;
    if (!monsters)
        co_return;
    QzCampCreatures::Records collection;
    for (const auto& [guid, record] : monsters->OwnedMonsters)
        collection.push_back(record);
    const auto shuffle = [](QzCampCreatures::Records& band) { engine::Random::Shared().Shuffle(band); };
    for (const auto& record : QzCampCreatures::Choose(collection, shuffle)) {
        if (!record || !engine::Templates::Exists(record->m_prefabName))
            continue;
        co_await budget->Spend(kCreatureCost);
        const Ref<DrawnObject> picture = co_await DrawnObject::CreateIcon_ForInWorldAsync(record->m_prefabName);
        if (!picture)
            continue;
        const Ref<SceneObject> root = Place(picture->Root(), record->m_position);
        const Ref<QzWanderer> walker = root->AddComponent<QzWanderer>();
        walker->Init(kWalkerSpeed, kWalkerSpeedFactor, kWalkerIdle,
                     [camp = Ref<QzCamp>(this)] { return camp ? camp->GetDragonDestination() : nullptr; });
        walker->StartWandering();
        // The creature itself hovers as it goes, and turns to face the way that it walks.
        const Ref<SceneObject> body = picture->Object();
        const Ref<QzFlying> hover = body->AddComponent<QzFlying>();
        hover->Init(kHoverHeight, kHoverSeconds, kHoverDelay);
        hover->StartFlying();
        body->AddComponent<QzRotator>();
    }
}

// The view has the home's first size, over the camp's clear land: a camp is flatter than the home's board, so the
// home's first place would show the fog above it.
void QzCamp::SetUpCamera(QzIndex size, const QzGrid<bool>& fogs) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    auto record = MakeShared<SaveData_Camera>();
    record->m_position = kCameraPosition;
    if (const std::optional<Vector2> centre = ClearLandCentre(fogs))
        record->m_position = {centre->x, centre->y, kCameraPosition.z};
    record->m_orthographicSize = kCameraSize;
    InputManager::allowDrag = true;
    camera->InitFromSaveData(record);
    camera->zoomMin = kZoomMin;
    camera->zoomMax = kZoomMax;
    const float left = iso->B * static_cast<float>(size.y);
    const float right = iso->A * static_cast<float>(size.x);
    const float top = iso->C * static_cast<float>(size.x) + iso->D * static_cast<float>(size.y);
    camera->bounds = Bounds::FromMinMax({left, 0, -kDepthExtent}, {right, top, kDepthExtent});
    camera->CheckForZoom();
    camera->isInFriendArea = true;
    camera->StayInBounds();
}

std::optional<Vector2> QzCamp::ClearLandCentre(const QzGrid<bool>& fogs) const {
    Vector2 sum{0, 0};
    int count = 0;
    ground.Enumerate([&](QzIndex index, const Ref<Cell>& cell) {
        if (!cell || fogs.Get(index))
            return;
        const Vector3 place = iso->GetPosition3D(Centre(index));
        sum += Vector2{place.x, place.y};
        ++count;
    });
    if (count == 0)
        return std::nullopt;
    return sum / static_cast<float>(count);
}

Ref<SceneObject> QzCamp::Place(const Ref<SceneObject>& root, Vector3 position) const {
    root->SetPosition(position);
    root->SetParent(Object());
    return root;
}

// --- While it is shown ---

void QzCamp::LateUpdate() {
    InputManager::LateUpdate_PlayingState();
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->LateUpdate_Custom();
    InputManager::FinalUpdate();
    if (Game::GameState != GameStateID::InFriendCamp)
        SleepOutOfSight();
}

// The scene that follows puts the whole camp to sleep in the frame that it comes in, a crowded camp's thousands of
// tiles and objects in 7.4 million instructions: each frame from the one that asks for the way home until then takes a
// share of those that the view does not show, so that it finds them asleep already.
void QzCamp::SleepOutOfSight() {
    const Ref<engine::Camera> camera = CameraManager::Camera();
    if (!camera)
        return;
    const Rect view = camera->VisibleRect();
    // An object stands at its foot, and a cloud of fog or a tall tree reaches well beyond it.
    const float margin = std::max(kSightMargin, view.height / 2);
    const Rect sight = Rect::FromMinMax(view.Min() - Vector2(margin), view.Max() + Vector2(margin));
    const std::span<SceneObject* const> objects = Object()->ChildPointers();
    for (int slept = 0; nextToSleep < objects.size() && slept < kSleptPerFrame; ++nextToSleep) {
        SceneObject& object = *objects[nextToSleep];
        if (object.IsActive() && !sight.Contains(Vector2(object.Position()))) {
            object.SetActive(false);
            ++slept;
        }
    }
}

Shared<QzDestination> QzCamp::GetDragonDestination() const {
    if (visibleIndices.empty() || !iso)
        return nullptr;
    const QzIndex tile = Globals::RandomElement(visibleIndices);
    return MakeShared<QzDestination>(iso->GetPosition3D(tile.ToVector2()));
}

void QzCamp::QuitCamp() {
    if (const Ref<Game> game = Game::Instance())
        game->Request_LoadHome(false);
    AudioManager::Instance()->StopBackgroundMusic(0);
}

void QzCamp::OnReportClicked() {
    QzFriendUtils::ShowBlockOrReportUser(user, QzFriendUtils::GetDefaultBlockAction(user));
}
