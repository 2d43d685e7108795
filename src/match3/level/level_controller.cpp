// The set-up of a level, its start, the board camera's moves, and the way out.

#include "match3/level/level_controller.h"

#include "core/wq/camera_adapter.h"
#include "core/wq/input_module.h"
#include "core/wq/model_binder.h"
#include "core/wq/transform_util.h"
#include "engine/physics/collider.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/freeing.h"
#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"
#include "events/weekend/activity_system_weekend.h"
#include "fx/actions/actions.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/bridge/match3_service.h"
#include "match3/bridge/match3_tutor_manager.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/level/hud/difficulty_skins.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/hud/settings_bar.h"
#include "match3/level/level_config.h"
#include "match3/level/level_model.h"
#include "match3/level/popup/ui_manager.h"
#include "match3/level/reward_panel_controller.h"
#include "match3/mechanics/views/red_carpet_addition.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"
#include "match3/model/generate/item_generator_manager.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_border.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/board/grid_mask_for_use_prop.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"
#include "match3/view/effects/combo_anim.h"
#include "match3/view/effects/direction_guide.h"
#include "match3/view/element.h"
#include "match3/view/elements/fly_mob_platform.h"
#include "match3/view/goals/require.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"
#include "match3/view/pools/game_object_pool_manager.h"
#include "match3/view/pools/object_pool.h"
#include "match3/view/screen/device_orientation_info.h"
#include "match3/view/screen/screen_adapters.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/common/event_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

const StoredInt match3::LevelController::kLevelKey{"Level", BackedUp{2}};

namespace match3 {
namespace {

constexpr int kDifficultyFactor = 2;
constexpr float kInputDelay = 0.5f;
constexpr float kStartDelay = 0.05f;
constexpr float kLandscapeBoardX = -1.12f;
constexpr Vector2 kTouchArea{30, 30}; // In cells; a touch beside the board puts a booster away.

// The garden and its interface are looked up separately and either may be absent, so a level can
// also be opened with no garden behind it.
void LeaveTheGardenBehind() {
    if (const Ref<Game> game = Game::Instance())
        game->SceneChangeCleanup();
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance(); ui && ui->mainPanel)
        ui->mainPanel->Object()->SetActive(false);
}

// Plays a clip on a piece of scenery, which a scene may do without.
void PlayScenery(const Ref<SceneObject>& object, std::string_view clip) {
    if (const Ref<engine::Rig> rig = object ? object->GetComponentInChildren<engine::Rig>() : nullptr)
        rig->Play(clip);
}

} // namespace

REGISTER_COMPONENT(LevelController);

int LevelController::CurrentLevel() {
    return kLevelKey.Get(1);
}

void LevelController::Describe(Fields& fields) {
    fields.Add("bgHolder", bgHolder);
    fields.Add("board", board);
    fields.Add("gridsHolder", gridsHolder);
    fields.Add("gridMask", gridMask);
    fields.Add("gridMaskForUseProp", gridMaskForUseProp);
    fields.Add("gridBorder", gridBorder);
    fields.Add("gridCamera", gridCamera);
    fields.Add("settingBar", settingBar);
    fields.Add("alternateFlyMobPlatform", alternateFlyMobPlatform);
    fields.Add("tutorPanel", tutorPanel);
    fields.Add("match3Bg", match3Bg);
    fields.Add("extraMatch3BgRoot", extraMatch3BgRoot);
    fields.Add("extraMatch3BlackMask", extraMatch3BlackMask);
    fields.Add("blackBack", blackBack);
    fields.Add("blackMask_AllGrid", blackMask_AllGrid);
    fields.Add("CameraAdapter", CameraAdapter_);
}

void LevelController::OnCreated() {
    s_current = this;
    Init();
}

void LevelController::OnDestroyed() {
    // The unbinding runs even when BuildLevel never got as far as binding, as happens when the
    // level's data could not be loaded or the scene closed early. Level may be null for the same
    // reason.
    ModelBinder::UnbindProp(ModelPropKey::LevelMoves, this, &LevelController::OnMoveChanged);
    if (Level)
        Level->OnDestroy();
    Engine::ClearRoundBasedDataStatic();
    // A newer controller may have been created before this one is destroyed. It has put itself in
    // s_current by then, and the comparison keeps it there.
    if (s_current == Ref(this))
        s_current = nullptr;
    EventManager::ExecuteEvent(LEVEL_DESTROY_EVENT);
}

// Falls back to 0 while there is no configuration or no reward, the same fallback that BackdropOf
// uses, so both name the same difficulty.
int LevelController::Difficulty() const {
    return Conf && Conf->match3Reward ? ToInt(Conf->match3Reward->difficulty) : 0;
}

std::string LevelController::BackdropOf(int level) {
    // The reward is looked up by level number rather than taken from Conf, since Init and the
    // reading ahead ask for the backdrop before Conf is set. A reward of difficulty 2 gives
    // "match3_bg_2"; no reward gives "match3_bg_0".
    const Shared<Match3Reward> reward = Match3RewardManager::Instance().GetRewardByIndex(level);
    return fmt::format("match3_bg_{}", reward ? ToInt(reward->difficulty) : 0);
}

std::vector<Shared<engine::Picture>> LevelController::PicturesOfTheStart(int level) {
    using Type = Match3AdditionalConfig::Type;
    const Shared<Match3Reward> reward = Match3RewardManager::Instance().GetRewardByIndex(level);
    const int difficulty = reward ? ToInt(reward->difficulty) : 0;
    std::vector<Shared<engine::Picture>> pictures;
    // Pictures that were not found are dropped here, which is why ReadPicturesAhead can follow the
    // pointers in the list without checking them.
    const auto add = [&](const Shared<engine::Picture>& picture) {
        if (picture)
            pictures.push_back(picture);
    };
    add(engine::Picture::Find(BackdropOf(level)));
    const Match3AdditionalConfig& art = Match3AdditionalConfig::Get();
    // Walks the enum by number, both ends included, so it relies on the values between bgs and
    // enterUIExtraRewardTextMat being contiguous. A new kind of art is read ahead if it is placed
    // between those two.
    for (int type = ToInt(Type::bgs); type <= ToInt(Type::enterUIExtraRewardTextMat); ++type)
        add(art.PictureOf(static_cast<Type>(type), difficulty));
    for (const std::string_view folder : {"match3/pieces/", "match3/specials/", "match3/fx/", "match3/board/"}) {
        for (const std::string& path : engine::Picture::List(folder)) {
            // The board's tiles are those of its difficulty, among the art above.
            if (!path.starts_with("match3/board/tiles_"))
                add(engine::Picture::Find(path));
        }
    }
    // The fairy who greets the level.
    for (const std::string_view path : {"match3/mechanics/fairy", "match3/mechanics/fairy_wings"})
        add(engine::Picture::Find(path));
    return pictures;
}

void LevelController::ReadPicturesAhead(int level) {
    // Those of the level last asked for, which its moves ask for again.
    static int s_level = -1;
    // The vector is allocated once and never deleted, so no picture is released by a static
    // destructor while the program shuts down.
    static auto& s_pictures = *new std::vector<Shared<engine::Picture>>;
    // The list is gathered again just when the level changes, but the reading below is asked for
    // at every call. For levels 5, 5, 6 the list is built twice and the reading requested three
    // times. Replacing the list also drops the hold on the former level's pictures.
    if (std::exchange(s_level, level) != level)
        s_pictures = PicturesOfTheStart(level);
    for (const Shared<engine::Picture>& picture : s_pictures) {
        if (picture->texture)
            engine::Atlas::Instance().ReadAhead(*picture->texture);
    }
}

namespace {

constexpr std::string_view kSceneAddress = "PlayScene";
// What a frame builds of the scene's template, and how many templates of flights, each small, it builds whole.
constexpr int kSceneComponentsAFrame = 500;
constexpr size_t kFlightsAFrame = 5;

bool s_makingReadyAhead = false;

// A template that cannot be built is left to the load, which says what is wrong with it.
bool BuildAhead(std::string_view address, int components) {
    try {
        return engine::BuildTemplateAhead(address, components);
    } catch (const engine::TemplateError&) {
        // True stands for "nothing more to do". Returning false for a broken template would keep
        // the loop in MakeLevelReadyAhead trying it again frame after frame.
        return true;
    }
}

Task<> MakeLevelReadyAhead() {
    // Clears the flag whichever way the coroutine ends, an exception included. It has to be a
    // shared_ptr: that runs its deleter even for a null pointer, where a unique_ptr would skip it.
    const std::shared_ptr<void> done(nullptr, [](void*) { s_makingReadyAhead = false; });
    while (!BuildAhead(kSceneAddress, kSceneComponentsAFrame))
        co_await WaitFrame();
    const std::span<const std::string_view> flights = AnimCurveManager::FlightNames();
    // Each batch gets a frame of its own. Twelve flights, for example, are built as 5, 5 and 2
    // over three frames. The std::min keeps the last, shorter batch within the list.
    for (size_t first = 0; first < flights.size(); first += kFlightsAFrame) {
        co_await WaitFrame();
        for (size_t i = first; i < std::min(first + kFlightsAFrame, flights.size()); ++i)
            BuildAhead(AnimCurveManager::FlightAddress(flights[i]), std::numeric_limits<int>::max());
    }
    co_await WaitFrame();
    Match3TutorManager::Instance().ReadConfigurationAhead();
}

// How many of a board's templates are worked out a frame while the pools that every level shares are filled: the
// first working out of one reads the rigs that it describes, some 400 thousand instructions each.
constexpr int kTemplatesWorkedOutAFrameWhilePoolsFill = 3;

bool PoolsFilling() {
    // With no pool manager there is nothing to wait for, so the answer is false and
    // ReadBoardsAhead goes on without pausing for the pools.
    const Ref<GameObjectPoolManager> pools = GameObjectPoolManager::Instance();
    return pools && !pools->GlobalPoolsFilled();
}

// The pictures of the items and fixtures on a level's boards, which the frame that builds their views would otherwise
// read itself, since only the level's model says which there are: read once it is made, behind the cover, and waited
// for there before the boards are built, as a panel waits unseen for its own. The first level of a run waits for the
// pools meanwhile, and works out what its templates name a few a frame in those frames, where the frame that built
// the board worked them all out; a later level, whose pools are filled, works them out at once as before.
Task<> ReadBoardsAhead(Shared<LevelModel> level, Ref<LevelController> controller) {
    // A set, so that a template used on several boards of the level is handled once.
    std::set<std::string> templates;
    for (const Shared<GridModel>& grid : level->grids)
        templates.merge(AssetUtility::TemplatesOf(*grid));
    // The fingers of a tutorial's steps are made on every board and show a few seconds in, as a step comes up.
    templates.insert(TutorPanel::kMoveFinger);
    templates.insert(TutorPanel::kTapFinger);
    std::vector<std::string> addresses(templates.begin(), templates.end());
    int workedOut = 0;
    for (const std::string& address : addresses) {
        // ReadNamedBy stands first so that it runs for every address; the conditions after it
        // decide just whether to pause. The addresses for which it returns true are counted while
        // the pools fill, and every third one ends the frame. Seven of them pause after the third
        // and the sixth. Once the controller is gone or the pools are full, the rest go through
        // without a pause.
        if (pictures_ahead::ReadNamedBy(address) && controller && PoolsFilling() &&
            ++workedOut % kTemplatesWorkedOutAFrameWhilePoolsFill == 0)
            co_await WaitFrame();
    }
    // The controller is tested in each round so that the wait also ends when the level is closed
    // before the pools are full.
    while (controller && PoolsFilling())
        co_await WaitFrame();
    co_await pictures_ahead::WaitUntilReadNamedBy(std::move(addresses));
}

} // namespace

void LevelController::MakeReadyAhead() {
    // A call made while the work is still running does nothing. Once it has ended, the flag is
    // down again and a later call goes through the templates anew.
    if (!std::exchange(s_makingReadyAhead, true))
        MakeLevelReadyAhead();
}

Ref<Grid> LevelController::CurrGridView() const {
    // Null until the model exists, and also until InitBoard has put the view of the current grid
    // into m_grids. Callers that can run that early have to check, as RefreshActiveRange does.
    return Level && Level->CurrentGrid ? GetGridViewById(Level->CurrentGrid->id) : nullptr;
}

Ref<Grid> LevelController::GetGridViewById(int id) const {
    return m_grids.Get(id, nullptr);
}

Ref<Element> LevelController::GetElementView(int row, int col) const {
    // Needs a built level: neither Level, its current grid nor the view is checked here. A cell
    // that does not exist and a cell without an element both give null.
    const Cell cell = Level->CurrentGrid->GetCellAt(row, col);
    return cell && cell->Element ? CurrGridView()->GetElement(cell->Element) : nullptr;
}

void LevelController::UpView(const Ref<Component>& view, int count) const {
    if (view)
        TransformUtil::AddPositionZ(view->Object(), static_cast<float>(count) * kGridHolderZInterval, true);
}

// --- Set-up ---

Task<> LevelController::Init() {
    // The controller can be destroyed during any of the waits below. The self reference tells
    // whether it still exists, so it is tested after each co_await before a member is touched; a
    // new wait added here needs the same test.
    const Ref<LevelController> self = this;
    // The backdrop of the level's difficulty, read ahead as the level was asked for, is the first one drawn.
    if (const Shared<engine::Picture> backdrop = engine::Picture::Find(BackdropOf(CurrentLevel()));
        backdrop && match3Bg) {
        match3Bg->SetPicture(backdrop);
        StartRoutine(ShowBackdropOnceRead());
    }
    LeaveTheGardenBehind();
    co_await WaitFrame();
    if (!self)
        co_return;

    if (const auto hud = UISystem::Instance().TryGetUI<Match3UI_TopBar>(Match3UI_TopBar::kName))
        hud->ResetUI();
    Match3TutorManager::Instance().TutorInit();
    TimeCount = 0;
    // The part of the design height that the camera does not show, in pixels. With a design height
    // of 1136 and a camera 10 units high at 100 pixels per unit, it is 136. It is negative when
    // the camera shows more than the design height.
    UiYOffset = CameraAdapter_->designHeight - CameraAdapter_->cameraSize.height * CameraAdapter_->pixelsPerUnit;

    const bool hasLevel = co_await InitLevelData();
    if (!self)
        co_return;
    // Nothing of the board has been built at this point, so the way out needs no clearing up of
    // views.
    if (!hasLevel) {
        LeaveToGarden();
        co_return;
    }
    // The first level of a run waits behind its cover for the pools that every level shares.
    co_await ReadBoardsAhead(Level, self);
    if (!self)
        co_return;

    // Runs to its end without waiting, so no other code sees a half-built board. The background
    // comes after it, and the start display is shown last, once LoadBackground has returned.
    BuildLevel();
    co_await LoadBackground();
    if (!self)
        co_return;
    EventManager::ExecuteEvent(Match3AutoChangeBase::kDifficultyChanged);
    match3UI_TopBar->ShowStart();
}

// False, with the reason in the log, when the level cannot be built.
Task<bool> LevelController::InitLevelData() {
    const int level = CurrentLevel();
    Conf = GameConfig::GetInstance()->GetLevel(level);
    if (!Conf) {
        Log::Error("There is no configuration for match-3 level {}", level);
        co_return false;
    }
    // Has to come before the model is made, because the seeds may be absent until then and the
    // model is built from one of them.
    if (!co_await GameConfig::LoadSeeds(Conf, level))
        co_return false;
    Conf->match3Reward = Match3RewardManager::Instance().GetRewardByIndex(level);

    try {
        // The seed id is chosen first and then handed to the model with the record. Both calls are
        // within the try, so a ConfigError from either ends in the log and in a return to the
        // garden. Any other exception passes through.
        const int seedId = DiffCtrler.GetLevelSeed(level, kDifficultyFactor, Conf->DiffConf);
        Level = MakeShared<LevelModel>(*Conf, seedId);
        levelLog = {.level = 1, .seedId = seedId, .initMoves = Level->Moves(), .currMoves = Level->Moves()};
    } catch (const ConfigError& error) {
        Log::Error("Match-3 level {} cannot be built: {}", Conf->id, error.what());
        co_return false;
    }
    co_return true;
}

void LevelController::BuildLevel() {
    // The board is built whole in this frame, which can come while the garden left behind is still being freed.
    engine::HoldFreeingThisFrame();
    // The order from here on matters. The model comes first, since the mode, the engine and the
    // board read it. The bars precede InitLevelRequires, which fills the top bar's slots.
    // InitBoard precedes the camera, which takes the BoardScale set there, and InitPart2 comes
    // last because it uses the engine, the views and the camera.
    CellModel::ClearBombLockSwapable();
    Mode = Level->InitLevelMode();
    topBar->Init();
    bottomBar->Init();
    CurRedCarpetSmoothGrid = MakeShared<RedCarpetSmoothGrid>();
    InitEngine();
    AddBackground();
    InitBoard();
    InitLevelRequires();

    gridCamera->Init(Level->CurrentGrid, BoardScale);
    gridMask->Init();
    gridMaskForUseProp->Init(Level->CurrentGrid);
    if (Level->ItemGeneratorManager_)
        Level->ItemGeneratorManager_->InitUnlimiteJelly(*Level->CurrentGrid);
    GameManager::GetInstance()->CreateConveyorArrow();

    // The back button is held off for half a second while the level comes up; DelayDone raises the
    // flag again.
    BlockBackBtn(kInputDelay);
    ModelBinder::BindProp(ModelPropKey::LevelMoves, this, &LevelController::OnMoveChanged);
    RewardPanelCtrl = MakeShared<RewardPanelController>(this);
    InitPart2();
}

void LevelController::InitEngine() {
    m_engine = Engine::Instance();
    m_engine->Init(Level);
    m_engine->StateChangeEvent.Subscribe(this, &LevelController::OnEngineStateChange);
}

void LevelController::AddBackground() {
    DeviceOrientationInfo::Instance()->orientationChanged.Subscribe(this, &LevelController::DeviceOrientationChanged);
    // The event reports changes, so the present orientation is applied by hand once after
    // subscribing. InitBoard does the same for the board.
    DeviceOrientationChanged(DeviceOrientationInfo::Instance()->IsLandscape());
}

void LevelController::DeviceOrientationChanged(bool isLandscape) {
    // The holder is moved half the camera's size along one axis. A landscape camera of 20 by 12
    // puts it at (10, 0), and a portrait one of 12 by 20 at (0, -10).
    const Vector2 half = CameraAdapter_->cameraSize.Size() / 2.0f;
    TransformUtil::SetPositionXY(bgHolder, isLandscape ? half.x : 0, isLandscape ? 0 : -half.y, true);
}

void LevelController::InitBoard() {
    // The scene's own height of the board has to be read before SetBoarPosBaseScreen moves it.
    // Read later, it would already contain the shift, and each turn of the device starts from this
    // value.
    m_boardInitY = board->Position().y;
    // The x scale stands for both axes, as RefreshActiveRange multiplies columns and rows alike by
    // it. The board is therefore expected to be scaled evenly.
    BoardScale = board->LocalScale().x;
    DeviceOrientationInfo::Instance()->orientationChanged.Subscribe(this, &LevelController::SetBoarPosBaseScreen);
    SetBoarPosBaseScreen(DeviceOrientationInfo::Instance()->IsLandscape());

    for (const Shared<GridModel>& model : Level->grids)
        m_grids.Set(model->id, AddGrid(model));
    m_selectAnim = AssetUtility::CreateSelectAnim();
    m_selectAnim->SetActive(false);
    if (Level->isShowDirection)
        InitDirection();
}

void LevelController::SetBoarPosBaseScreen(bool isLandscape) {
    // Keeps the board at a fixed distance from the camera's top edge. When half the camera's
    // height equals designCameraSize, the board stays at its initial y. With a designCameraSize of
    // 6, an initial y of -1 and a camera 14 high, it goes to 6 - 1 - 7 = -2, one unit lower.
    const float portraitY = CameraAdapter_->designCameraSize + m_boardInitY - CameraAdapter_->cameraSize.height / 2;
    TransformUtil::SetPositionXY(board, isLandscape ? kLandscapeBoardX : 0, isLandscape ? 0 : portraitY, true);
}

Ref<Grid> LevelController::AddGrid(const Shared<GridModel>& model) {
    const Ref<SceneObject> object = AssetUtility::InstantiatePrefab("level/grid/Grid");
    TransformUtil::AddChild(gridsHolder, object);
    const Ref<Grid> grid = object->GetComponent<Grid>();
    grid->Model = model;

    const GridRange& range = model->range;
    grid->Collider = object->GetOrAddComponent<engine::BoxCollider>();
    // The touch area is the grid plus 15 cells on each axis, but at least 30. A grid 9 wide gives
    // 24 and so gets 30, while one 20 wide gets 35.
    grid->Collider->SetSize(glm::max(kTouchArea, Vector2(range.colSpan, range.rowSpan) + kTouchArea / 2.0f));
    // The middle of the first and last column and row, in cell coordinates: columns 0 to 8 put the
    // centre at 4. Grids that do not begin at 0 are thus covered as well.
    grid->Collider->SetOffset(Vector2(range.minCol + range.maxCol(), range.minRow + range.maxRow()) / 2.0f);
    grid->Toucher = object->GetOrAddComponent<TouchSimulator>();
    grid->Toucher->RegisterEventHandler(
        Bind(this, &LevelController::OnTouchBegan), Bind(this, &LevelController::OnTouchMoved),
        Bind(this, &LevelController::OnTouchEnded), Bind(this, &LevelController::OnLongPressed));
    return grid;
}

void LevelController::InitDirection() {
    m_dirGuide = SceneObject::Create("DirectionController", board)->AddComponent<DirectionGuide>();
}

void LevelController::CheatShowDirection() {
    if (!m_dirGuide)
        InitDirection();
    m_dirGuide->CheatShowDirection();
}

void LevelController::InitLevelRequires() {
    // All slots are hidden first and then shown as needed, so a slot without a target stays
    // hidden. With 3 targets and 4 slots, three are shown. Targets beyond the number of slots get
    // no view, though they stay in the model.
    for (const Ref<Require>& slot : topBar->requires_)
        slot->Object()->SetActive(false);
    for (size_t index = 0; index < std::min(Level->targets.size(), topBar->requires_.size()); ++index) {
        topBar->requires_[index]->Object()->SetActive(true);
        topBar->requires_[index]->InitView(RequireType::LevelTopBar, Level->targets[index]);
    }
    // The slots are prepared under a hidden parent. PopInHud shows it later and goes by the slots'
    // own active state set above.
    topBar->GetTargetObj()->SetActive(false);
}

void LevelController::InitPart2() {
    UIManager::GetInstance()->CreateUIHierarchy();
    m_engine->Grid = Level->CurrentGrid;
    // The camera has to be in place before RefreshActiveRange, which takes the cells in play from
    // its viewport.
    gridCamera->LookAtGridInitPoint(Level->CurrentGrid);
    RefreshActiveRange();
    StartRoutine(ShowFairyEnter());
    m_engine->InitAllTargetFinders();
    // DoStart reads this value to tell the first start from later ones.
    PlayStep = LevelPlayStep::Start;

    m_comboAnim = AssetUtility::CreateComboAnim();
    // The combo animation is optional and the method ends here without it, so set-up that every
    // level needs belongs above this line.
    if (!m_comboAnim)
        return;
    const Ref<SceneObject>& combo = m_comboAnim->Object();
    TransformUtil::AddChild(EffectController::Current()->gridEffectsHolder, combo);
    combo->SetLocalPosition(Vector3(1));
    combo->SetLocalScale(Vector3(0.01f));
    combo->SetActive(false);
}

// Behind the cover that raised the level, the backdrop waits a few frames for the reading that began as the level was
// asked for, rather than stop a frame. They are always as many, so that the level comes the same way on any machine;
// a reading later still is waited for where the backdrop is first drawn.
Routine LevelController::ShowBackdropOnceRead() {
    constexpr int kFramesToRead = 3;
    match3Bg->SetEnabled(false);
    for (int frame = 0; frame < kFramesToRead; ++frame)
        co_await WaitFrame();
    match3Bg->SetEnabled(true);
}

// A background that is missing leaves the scene's own in place.
Task<> LevelController::LoadBackground() {
    const Shared<Match3Reward> reward = Conf->match3Reward;
    extraMatch3BlackMask->SetActive(false);
    if (reward && !reward->bg.empty() && Match3Service::Match3BgReady) {
        // Not awaited: the level's start does not wait for this background, and the scene's own
        // one stays in view until it arrives.
        LoadExtraBackground(reward->bg);
        co_return;
    }
    const std::string address = BackdropOf(CurrentLevel());
    const Shared<engine::Picture> picture =
        co_await AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(address);
    // Released whether or not a picture was found. The local pointer still holds the picture for
    // the lines below.
    AssetFetchSystem::Instance().ReleaseAsset(address);
    if (picture && match3Bg) {
        match3Bg->SetPicture(picture);
        match3Bg->GetComponent<Match3BgFullScreen>()->RefreshSize();
    }
}

Task<> LevelController::LoadExtraBackground(std::string address) {
    const Ref<SceneObject> background =
        co_await AssetFetchSystem::Instance().InstantiateAsync(address, extraMatch3BgRoot);
    // Without a background the black mask stays off, as LoadBackground left it.
    if (!background)
        co_return;
    if (const Ref<Match3BgFullScreen> cover = background->GetComponent<Match3BgFullScreen>())
        cover->RefreshSize();
    extraMatch3BlackMask->SetActive(true);
}

void LevelController::BlockBackBtn(float delay) {
    m_isDelayDone = false;
    StartRoutine(DelayDone(delay));
}

Routine LevelController::DelayDone(float delay) {
    co_await WaitSeconds(delay);
    m_isDelayDone = true;
}

// --- The opening ---

Routine LevelController::ShowFairyEnter() {
    co_await WaitFrame();
    if (const Ref<SceneObject> fairy = bgHolder->Find("fairyEnter")) {
        fairy->SetActive(true);
        PlayScenery(fairy, "enter1");
        fairy->GetComponentInChildren<engine::Renderer>()->SetSortingLayer("AboveGrid");
    }
}

void LevelController::StartOpenningEffect() {
    if (const Ref<SceneObject> fairy = bgHolder->Find("fairyEnter")) {
        PlayScenery(fairy, "enter2");
        ObjectPool::PoolDestroy(fairy, 2);
    }
    if (const Ref<SceneObject> curtains = bgHolder->Find("CurtainView")) {
        for (const Ref<SceneObject>& curtain : curtains->Children())
            PlayScenery(curtain, "open");
    }
    StartRoutine(PopInHud());
}

Routine LevelController::PopInHud() {
    co_await WaitFrame();
    // The parent is shown before the slots are walked, since they were prepared while it was
    // hidden. Slots without a target are still inactive and are passed over.
    topBar->GetTargetObj()->SetActive(true);
    topBar->GetMovesPanel()->SetActive(true);
    for (const Ref<Require>& slot : topBar->requires_) {
        const Ref<SceneObject>& object = slot->Object();
        if (!object->IsActive())
            continue;
        // The slot's own scale is kept before it is flattened to zero, because the last action
        // leads back to it. The 1.2 and 0.9 between are absolute scales, not factors of the slot's
        // own.
        const Vector3 scale = object->LocalScale();
        object->SetLocalScale({0, 0, 1});
        CustomActionExtension::RunActions(object, KKScaleTo(0.2f, 1.2f, 1.2f, 1), KKScaleTo(0.1f, 0.9f, 0.9f, 1),
                                          KKScaleTo(0.1f, scale));
    }
}

void LevelController::LevelDoStart() {
    // This may be called more than once in a level. The camera handlers are subscribed the first
    // time alone, as a second subscription would run them twice for each move. They are in place
    // before the preview begins, so its moves already mask and unmask the board.
    const bool isFirstStart = !std::exchange(m_hasStarted, true);
    if (isFirstStart)
        RegistCameraMove();
    // A grid with a preview starts play when the camera has finished its tour; without one, or on
    // a later call, play starts directly.
    if (isFirstStart && Level->CurrentGrid->cameraInfo.HasPreview()) {
        gridCamera->MoveCompleteEvent.Subscribe(this, &LevelController::DoStartAfterCameraSequenceOver);
        gridCamera->LookAtSequenceExceptFirst(Level->CurrentGrid->cameraSequenceLevelBegin());
    } else {
        StartRoutine(DoStart());
    }
}

void LevelController::DoStartAfterCameraSequenceOver(Vector3) {
    // A one-time handler. Left subscribed, it would start the level again after every later move
    // of the camera.
    gridCamera->MoveCompleteEvent.Unsubscribe(this, &LevelController::DoStartAfterCameraSequenceOver);
    StartRoutine(DoStart());
}

Routine LevelController::DoStart() {
    // Has to be read before PlayStep changes below, as the tutorial for boosters is offered on the
    // first start and no other.
    const bool isFirstStart = PlayStep == LevelPlayStep::Start;
    co_await WaitSeconds(kStartDelay);
    m_engine->Unsettle();
    PlayStep = LevelPlayStep::Playing;
    EventManager::ExecuteEvent(LEVEL_DOSTART_EVENT);
    if (isFirstStart)
        StartPropsTutor(Level->id);
}

// --- The board camera ---

void LevelController::RegistCameraMove() {
    gridCamera->MoveStartEvent.Subscribe(this, &LevelController::OnCameraMoveBegin);
    gridCamera->MovingEvent.Subscribe(this, &LevelController::OnCameraMove);
    gridCamera->MoveCompleteEvent.Subscribe(this, &LevelController::OnCameraMoveDone);
}

void LevelController::OnCameraMoveBegin(Vector3) {
    m_engine->OnCameraMoveBegan();
    // Kept for RemoveBubblesLeftBehind, which compares it with the range after the move.
    // RefreshActiveRange will have overwritten the grid's own by then.
    m_activeRangeBeforeCameraMove = Level->CurrentGrid->activeRange;
    for (const auto& [model, view] : CurrGridView()->Items) {
        if (view.Is<Element>() || view.Is<Obstacle>())
            view->SetIsGridMasked(true);
        else if (view.Is<OutBubbleNozzle>())
            view->Object()->SetActive(false);
    }
    StopGuideActions();
}

void LevelController::OnCameraMoveDone(Vector3) {
    const Shared<GridModel> grid = Level->CurrentGrid;
    // Comes first, because the bubbles, the grid's own handler and the nozzles below all work from
    // the new active range.
    RefreshActiveRange();
    for (const auto& [model, view] : CurrGridView()->Items) {
        // What the move masked is now decided by place: an item whose range is not in the viewport
        // stays masked. Elements that report IsGridUnMasked are passed over.
        if (view.Is<Obstacle>() || (view.Is<Element>() && !view.As<Element>()->element()->IsGridUnMasked()))
            view->SetIsGridMasked(!gridCamera->Viewport.IsIn(model->Range()));
    }
    RemoveBubblesLeftBehind();
    grid->OnCameraMoveFinished();
    for (const Shared<OutBubbleNozzleModel>& nozzle : grid->outBubbleNozzles) {
        const Ref<OutBubbleNozzle> view = CurrGridView()->GetOutBubbleNozzle(nozzle);
        // All nozzles were hidden as the move began. Those whose target cell is in the new active
        // range come back, and the others stay hidden.
        if (view && grid->GetActiveCellAt(nozzle->targetPos()))
            view->Object()->SetActive(true);
    }
    if (!grid->cameraInfo.IsScrollType)
        StartGuideActions();
}

void LevelController::RemoveBubblesLeftBehind() {
    const GridModel& grid = *Level->CurrentGrid;
    // During the opening tour the camera passes over places that will be played later, so bubbles
    // there are kept. An unchanged range leaves nothing behind.
    if (!gridCamera->IsLevelBeginSequenceOver || grid.activeRange == m_activeRangeBeforeCameraMove)
        return;
    // Looks just at cells that were in play before the move. If the range goes from rows 0 to 8 to
    // rows 4 to 12, the bubbles in rows 0 to 3 are removed.
    for (const Cell& cell : grid.CellsIn(m_activeRangeBeforeCameraMove)) {
        if (grid.IsActiveCell(cell) || !cell->HasBubble())
            continue;
        // The model is held here because the cell lets go of it below, while the view still has to
        // be looked up by it.
        const Shared<ObstacleModel> bubble = cell->Obstacle;
        bubble->SetHp(0);
        cell->RemoveObstacle();
        CurrGridView()->DestroyItem(CurrGridView()->GetObstacle(bubble));
    }
}

void LevelController::RefreshActiveRange() {
    constexpr float kHair = 0.00001f;
    GridModel& grid = *Level->CurrentGrid;
    // The viewport may reach past the board, so it is cut to the grid's range; cells outside the
    // grid are never in play. The old range is kept to notice a change.
    const GridRange before = std::exchange(grid.activeRange, gridCamera->Viewport.Range().intersection(grid.range));
    // Foam is drawn only for the cotton candy in play.
    if (const Ref<Grid> view = CurrGridView(); view && grid.activeRange != before)
        view->UpdateCornerItemViews(grid.range);

    const GridRange& range = grid.activeRange;
    // The rectangle reaches one cell beyond the range on each side, less a hair, so that a point
    // exactly on the edge falls outside. At scale 1, with 9 columns and 9 rows from 0, it starts
    // near (-1, -3) and measures almost 10 by 10. The 2 taken from y is not scaled with the board.
    const Vector2 corner = BoardScale * Vector2(range.minCol - 1, range.minRow - 1) + Vector2(kHair, kHair - 2);
    const Vector2 size = BoardScale * Vector2(range.colSpan + 1, range.rowSpan + 1) - 2 * kHair;
    visibilityRange = {corner.x, corner.y, size.x, size.y};
}

// --- Leaving ---

void LevelController::ExitMatch3Level() {
    AssetUtility::cleanPrefabCache();
    // LeaveToGarden is static and is passed as a plain function, so it does not depend on this
    // controller still existing when it is called.
    UIPanel_SceneChange::EnterScene(&LeaveToGarden, true);
}

void LevelController::LeaveToGarden() {
    // Also called straight from Init when a level has no usable data, so it may rely on nothing
    // that BuildLevel sets up.
    GameManager::GetInstance()->GotoLevelSelectDirect();
    GameManager::GetInstance()->QuitScene();

    ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
    const std::string eventLevel = weekend.GetPlayingLevel();
    // The event level is entered again just when it is also the garden's current one. Otherwise
    // the player goes home, provided that a garden exists.
    if (!eventLevel.empty() && eventLevel == Game::CurrentLevelID())
        weekend.EnterEventLevel(false);
    else if (const Ref<Game> game = Game::Instance()) {
        // A won garden level records its win on the way out, and goes home by itself.
        const Shared<::Level> level = game->CurrentLevel;
        // Home is loaded here when there is no garden level, or when BringHomeMenuDone returns
        // false for it.
        if (!level || !level->BringHomeMenuDone())
            game->LoadLevel("Level_Home");
    }
}

} // namespace match3
