/*
 * Carries one group of fog from the sign that shows its goal to the moment its last tile is gone.
 * Init ties the area to its goal, tiles are then added, and the area is centred on them and linked
 * to the areas it can see. A tap on a finished goal leads through Unlock and Unfog to
 * BeginLifting, which sets m_inCompletionPhase. From then on Update takes tiles off Fog at the
 * pace of a timer, and DestroyFogArea ends the area once the list is empty. Tiles keep no cell
 * index, so wherever a cell is needed it is worked out from where the tile stands.
 */
#include "garden/board/fog/component_fog_area.h"

#include "economy/shop_bookkeeping.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "fx/tween/game_tween.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/creatures/monster.h"
#include "garden/extras/fog_chest_system.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/analytics/qz_analytics_helper.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/bouncing_arrow.h"

const StoredFamily<std::int64_t> Component_FogArea::SaveKey_fogUnlock{"InFogUnlock_"};

REGISTER_COMPONENT(Component_FogArea);

using hud::Show;

namespace {

struct PremiumLand {
    GameActionTypeID goalType;
    const char* id;
    // A reference, so each look reads the flag as it is now; a copy would miss a purchase made
    // after the table was built.
    const bool& bought;
};

// The order counts: PremiumNumber is the position here plus one, and IsPremium to IsPremium5
// compare against that number.
const std::array<PremiumLand, 5> kPremiumLands{{
    {GameActionTypeID::PremiumLand, "premium_land", ShopSaveManager::DidPurchasePremiumLand},
    {GameActionTypeID::PremiumLand2, "premium_land_2", ShopSaveManager::DidPurchasePremiumLand2},
    {GameActionTypeID::PremiumLand3, "premium_land_3", ShopSaveManager::DidPurchasePremiumLand3},
    {GameActionTypeID::PremiumLand4, "premium_land_4", ShopSaveManager::DidPurchasePremiumLand4},
    {GameActionTypeID::PremiumLand5, "premium_land_5", ShopSaveManager::DidPurchasePremiumLand5},
}};

const std::array<Vector2Int, 4> kDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr const char* kPulseTween = "scalerepeat";
constexpr float kPulseSeconds = 0.5f;
constexpr float kAreaPulseScale = 1.02f;
constexpr float kTilePulseScale = 1.1f;
constexpr float kProgressBarOffset = -0.34f;

// How many cells a group looks for free land. It looks one further for other fog.
int SightOf(FogGroupID group) {
    return group == FogGroupID::P3 ? 9 : 3;
}

// Works from the position alone, so a tile that has been shifted or scaled away from its place may
// be matched to the wrong cell.
Vector2Int CellOf(const Ref<DrawnObject>& tile) {
    return Board::IndexAt(tile->Position2D());
}

FogMap& TheFog() {
    return *Board::Instance()->m_fogMap;
}

Ref<Localization_TextObjectToggler> TextOf(const Ref<SceneObject>& part) {
    return part ? part->GetComponent<Localization_TextObjectToggler>() : nullptr;
}

// The text from EnumName picks the stored key, so a group whose text changes no longer finds the
// date saved under the old one.
StoredLong UnlockDateKey(FogGroupID group) {
    return Component_FogArea::SaveKey_fogUnlock(std::string(EnumName(group)));
}

// The third group ends the garden's opening, and the rest of the game comes into view.
void EndOpening() {
    if (const Shared<LevelData> home = LevelDataManager::Get(Level::LevelHomeID)) {
        home->TryUpdateActiveGoalSetIfChainsExist();
        // Comes after the update above, so that the texts are set for the active goals as that
        // update leaves them.
        GoalManager::SetLevelGoalsTextAndState(home->ActiveStarGoals, Level::LevelHomeID);
    }
    const auto ui = CommonUISystem::Instance();
    if (ui && ui->mainPanel) {
        Show(ui->mainPanel->btn_Restore, false);
        // Each waits for the tutorial that lets it in, as the HUD's resets do.
        const UIPanel_MainPanel& panel = *ui->mainPanel;
        if (hud::Match3LetIn())
            Show(panel.Match3BtnGO, true);
        if (hud::LevelPickerLetIn())
            Show(panel.btn_LevelPicker, true);
        if (hud::SettingsLetIn())
            Show(panel.btn_Setting, true);
        // The other way round from the three above: this button is hidden while it is not let in,
        // and is otherwise left as it stands.
        if (!hud::CloudIconLetIn())
            Show(panel.btn_CloudNetwork, false);
    }
    if (const auto quests = Game::Instance()->DailyQuestManager_)
        quests->UpdateQuestAction();
    if (ui)
        ui->ShowOrHideSignIn(false);

    // When this tutorial has started, the monsters keep the capacity they have. Otherwise each one
    // is set to exactly 1, whether it had more or less.
    if (const auto tutor = UI_TutorManager::Instance(); tutor && tutor->HasStartTutor("tutor_enter_level"))
        return;
    for (const Ref<Monster>& monster : Monster::Monsters) {
        if (monster)
            monster->m_workCapacityLeft = 1;
    }
}

// The first lesson cannot go on when its fog was lifted ahead of time.
void EndFirstLessonIfOvertaken() {
    const auto tutor = UI_TutorManager::Instance();
    if (tutor && tutor->IsInTutorName("first_enter") && !tutor->IsInTutorType<UI_TutorClickFogArea>())
        tutor->ForceEndTutor();
}

void HintAtScrollLock() {
    const Shared<TomeTip>& tip = TomeTip::Tips["Tip_ScreenDragLock"];
    // A tip that is missing counts as not yet viewed, so the arrow is shown for it too.
    if (!tip || !tip->EverViewed) {
        BouncingArrow::Enable(HelpArrowTypeID::ScrollLock);
        return;
    }
    BouncingArrow::Disable(HelpArrowTypeID::ExitLevel);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_FirstUnfog);
}

} // namespace

void Component_FogArea::Describe(Fields& fields) {
    fields.Add("InfoIcon", InfoIcon);
    fields.Add("ExclamationIcon", ExclamationIcon);
    fields.Add("TextObjectToggler", TextObjectToggler);
    fields.Add("TapToUnlockToggler", TapToUnlockToggler);
    fields.Add("weekendTapGO", weekendTapGO);
    fields.Add("TweenPulser", TweenPulser);
}

bool Component_FogArea::Init(FogGroupID fogID, const Ref<Level>& currentLevel) {
    m_drawnObject = GetComponent<DrawnObject>();
    m_drawnObject->IsFogArea = true;
    m_fogGroup = fogID;
    // Has to come before the calls below, since both the premium and the keyed test read the goal.
    // A null goal makes the area keyed, and the two updates then return without touching anything.
    m_fogGoal = currentLevel->FogGoals()[fogID];
    Show(weekendTapGO, IsAnyPremiumType());
    UpdateCountText();
    UpdateIconAndTextColor();
    return true;
}

void Component_FogArea::LockInFinalPosition() {
    if (Fog.empty())
        return;
    // Each tile adds its share of the mean: x positions 1, 2 and 6 add a third each and give 3.
    // The check above keeps an empty list from dividing by zero.
    Vector2 mean(0);
    for (const Ref<DrawnObject>& tile : Fog)
        mean += tile->Position2D() / static_cast<float>(Fog.size());
    m_drawnObject->SetRootPosition(mean.x, mean.y + k_fogVerticalNudge);

    // Made once; a later call moves the sign and gathers the tiles again under the same root.
    if (!m_areaRoot) {
        m_areaRoot = SceneObject::Create(fmt::format("Component_FogArea_{}", EnumName(m_fogGroup)),
                                         Fog.front()->Root()->Parent());
        // The pulse scales this root, so it stands in the middle of the tiles and the area swells
        // about its centre instead of sliding to one side.
        m_areaRoot->SetPosition({mean, m_drawnObject->Z()});
    }
    std::vector<Ref<SceneObject>> tiles;
    tiles.reserve(Fog.size());
    for (const Ref<DrawnObject>& tile : Fog)
        tiles.push_back(tile->Root());
    SceneObject::SetParentOfAll(tiles, m_areaRoot);
}

void Component_FogArea::FindNeighborFogAreas() {
    const Board& board = *Board::Instance();
    const auto meetFirstFog = [&](Vector2Int at, Vector2Int direction) {
        // The bound is inclusive: a sight of 3 looks at four cells, and the 9 of P3 at ten.
        for (int step = 0; step <= SightOf(m_fogGroup); ++step) {
            at += direction;
            if (!board.InBounds(at.x, at.y, false))
                return;
            if (TheFog().IsClearAt(at.x, at.y))
                continue;
            // The first fogged cell ends the walk, even one of this same group, so fog that lies
            // behind other fog is not linked along this line.
            const auto other = TheFog().GetFogAreaAt(at.x, at.y);
            if (other && ShouldFogAreaAtCoordsBeAddedToNeighbors(at.x, at.y)) {
                m_fogAreaNeighbors.Set(other->m_fogGroup, other);
                // Linked on both sides at once, so either area can tell the other when it goes,
                // whichever of them did the looking.
                other->m_fogAreaNeighbors.Set(m_fogGroup, this);
            }
            return;
        }
    };
    for (const Ref<DrawnObject>& tile : Fog) {
        for (const Vector2Int& direction : kDirections)
            meetFirstFog(CellOf(tile), direction);
    }
}

bool Component_FogArea::ShouldFogAreaAtCoordsBeAddedToNeighbors(int xIndex, int yIndex) const {
    const FogGroupID group = TheFog().GetFogGroupId(xIndex, yIndex);
    // A group that is already linked is refused, so several tiles facing the same area make one
    // link.
    return Board::Instance()->InBounds(xIndex, yIndex, false) && group != FogGroupID::NONE && group != m_fogGroup &&
           !m_fogAreaNeighbors.ContainsKey(group);
}

bool Component_FogArea::IsUnfoggedAndNonNull(int tileX, int tileY) {
    return Board::Instance()->InBounds(tileX, tileY, true);
}

// From 1; 0 for ordinary fog.
int Component_FogArea::PremiumNumber() const {
    if (!m_fogGoal)
        return 0;
    // PremiumLand3 stands at index 2 and so gives 3. A goal type that is not in the table gives 0.
    const auto land = std::ranges::find(kPremiumLands, m_fogGoal->GoalType, &PremiumLand::goalType);
    return land == kPremiumLands.end() ? 0 : static_cast<int>(land - kPremiumLands.begin()) + 1;
}

bool Component_FogArea::IsGoalComplete() const {
    return m_fogGoal && m_fogGoal->m_completed;
}

std::string Component_FogArea::GetIndicatorTextAppend() const {
    // The leading space parts the count from the goal's words. A keyed area adds nothing.
    return m_fogGoal ? " " + m_fogGoal->m_countLabelText : "";
}

void Component_FogArea::UpdateCountText() {
    if (isKeyedFog())
        return;
    if (const auto text = TextOf(TextObjectToggler))
        text->SetText_ByLocKey(m_fogGoal->m_locKey_text, "", GetIndicatorTextAppend());
    UpdateProgressBar();
}

void Component_FogArea::UpdateIconAndTextColor() {
    // Once lifting has begun the signs are put away, and a goal that reports late must not bring
    // them back.
    if (isKeyedFog() || m_inCompletionPhase)
        return;
    const bool complete = IsGoalComplete();
    Show(InfoIcon, !complete);
    Show(TextObjectToggler, !complete);
    Show(ExclamationIcon, complete);
    Show(TapToUnlockToggler, complete);
    if (TweenPulser)
        TweenPulser->SetEnabled(complete);
    if (!complete)
        return KeepNewsClearOfGoal();
    // News, such as that of the elf whose power cleared the way, leaves the call to tap the fog to be read, and news
    // already shown over it makes way.
    if (TapToUnlockToggler) {
        Toast::Instance().StopKeepingClearOf(TapToUnlockToggler);
        Toast::Instance().KeepClearOf(TapToUnlockToggler, CameraManager::Camera());
    }
    if (const auto text = TextOf(TextObjectToggler); text && IsAnyPremiumType())
        text->SetText_ByLocKey("Script/PremiumFog_UnlockNow");
    DropProgressBar();
}

void Component_FogArea::ShowLock(bool shown) {
    // A keyed area has no goal to complete, so there the padlock simply follows the argument.
    Show(InfoIcon, shown && !IsGoalComplete());
}

void Component_FogArea::UpdateProgressBar() {
    const auto& meter = m_drawnObject->GetProgressBar();
    if (meter && meter->slider_Progress) {
        // The goal must exist here; callers rule out keyed areas first. The floor of 1 keeps a
        // goal of zero times from dividing by zero, and 3 done of 12 sets the slider to 0.25.
        const int required = std::max(1, m_fogGoal->TimesToComplete);
        meter->slider_Progress->SetValue(static_cast<float>(m_fogGoal->TimesDoneSoFar) / static_cast<float>(required));
    }
}

void Component_FogArea::DropProgressBar() {
    if (m_drawnObject->HasProgressMeter())
        m_drawnObject->DetachProgressBar();
}

void Component_FogArea::EnableFogAreaVisibility() {
    m_drawnObject->Root()->SetActive(true);
    if (isKeyedFog() || m_inCompletionPhase)
        return;
    if (Game::InAnEventArea()) {
        Show(weekendTapGO, IsAnyPremiumType());
    } else if (IsGoalComplete()) {
        DropProgressBar();
    } else {
        // Attached before it is updated, because UpdateProgressBar does nothing while there is no
        // meter.
        m_drawnObject->AttachProgressBar("WorldUI_Slider_Fog", false, kProgressBarOffset);
        UpdateProgressBar();
        KeepNewsClearOfGoal();
    }
}

// News, such as that of the first elf hatched, leaves the words of the goal to be read where that costs nothing else.
void Component_FogArea::KeepNewsClearOfGoal() {
    if (!TextObjectToggler)
        return;
    // This runs again whenever the sign is refreshed, so the earlier request is withdrawn before a
    // new one is made.
    Toast::Instance().StopKeepingClearOf(TextObjectToggler);
    Toast::Instance().KeepClearWhereItCan(TextObjectToggler, CameraManager::Camera());
}

void Component_FogArea::DisableFogAreaVisibility() {
    // An area that is lifting must stay active to finish.
    if (m_inCompletionPhase)
        return;
    m_drawnObject->Root()->SetActive(false);
    DropProgressBar();
    Show(weekendTapGO, false);
}

bool Component_FogArea::IsFogAreaVisibility() const {
    // Asks for the bar as well as the sign. An area whose goal is complete has dropped its bar, so
    // the answer is false although its call to tap is on show.
    return m_drawnObject->Root()->IsActive() && m_drawnObject->HasProgressMeter();
}

void Component_FogArea::SetVisibilityBasedOnMaxPower(int showMaxPower) {
    if (!m_drawnObject || !m_drawnObject->Verify())
        return;
    // The keyed test comes first because the last test reads the goal. With a limit of 50, a goal
    // of 50 times is shown and one of 51 is hidden.
    if (isKeyedFog() || IsAnyPremiumType() || m_fogGoal->TimesToComplete <= showMaxPower)
        EnableFogAreaVisibility();
    else
        DisableFogAreaVisibility();
}

void Component_FogArea::SetVisibilityBasedOnNeighbors() {
    if (!m_drawnObject || !m_drawnObject->Verify())
        return;
    if (Game::InAnEventArea() || IsAnyPremiumType() || SeesFreeLand())
        EnableFogAreaVisibility();
    else
        DisableFogAreaVisibility();
}

// Looks in four straight lines from each tile. The area's own fog blocks the view too, so it is
// the tiles on its outline that can see out.
bool Component_FogArea::SeesFreeLand() const {
    const Board& board = *Board::Instance();
    const auto seesAlong = [&](Vector2Int at, Vector2Int direction) {
        for (int step = 0; step < SightOf(m_fogGroup); ++step) {
            at += direction;
            if (!board.InBounds(at.x, at.y, false) || TheFog().FoggedAt(at.x, at.y))
                return false;
            // An empty place is stepped over, not taken for land. With a sight of 3, a cell behind
            // two gaps is seen and one behind three is not.
            if (board.GetCell(at.x, at.y))
                return true;
        }
        return false;
    };
    return std::ranges::any_of(Fog, [&](const Ref<DrawnObject>& tile) {
        return tile && std::ranges::any_of(kDirections, [&](Vector2Int way) { return seesAlong(CellOf(tile), way); });
    });
}

void Component_FogArea::NotifyNeighborsToCheckVisibility() {
    for (const Ref<Component_FogArea>& neighbor : m_fogAreaNeighbors.Values()) {
        if (neighbor)
            neighbor->SetVisibilityBasedOnNeighbors();
    }
}

bool Component_FogArea::Pulses() const {
    return !Game::InAwayLevel() && !IsAnyPremiumType() && !IsGoalComplete();
}

void Component_FogArea::HightScaleState() {
    if (!Pulses())
        return;
    const auto pulse = [](const Ref<SceneObject>& object, Vector2 scale) {
        GameTween::ScaleTo(object, kPulseTween, kPulseSeconds, scale.x, scale.y, LoopType::PingPong,
                           engine::Ease::Linear);
    };
    // With a root the whole area swells as one; without it, each tile swells from its own default
    // scale, and by more.
    if (m_areaRoot) {
        pulse(m_areaRoot, Vector2(kAreaPulseScale));
        return;
    }
    for (const Ref<DrawnObject>& tile : Fog)
        pulse(tile->Object(), tile->defaultScale * kTilePulseScale);
}

// Also when the goal was completed during the press: tiles are matched to cells by where they stand.
void Component_FogArea::CancelHightScale() {
    const auto rest = [](const Ref<SceneObject>& object, Vector3 scale) {
        // Stopped before the scale is put back, or the running tween would write over it.
        GameTween::StopByName(object, kPulseTween);
        object->SetLocalScale(scale);
    };
    if (m_areaRoot) {
        rest(m_areaRoot, Vector3(1));
        return;
    }
    for (const Ref<DrawnObject>& tile : Fog)
        rest(tile->Object(), tile->defaultScale);
}

void Component_FogArea::Tapped() {
    AudioManager::Instance()->PLayButtonClicked();
    VibrateSystem::Touch();
    // A keyed area that is lifting still lets a lesson that waits on it go on; otherwise it answers nothing.
    if (isKeyedFog() && !m_inCompletionPhase)
        return;

    // A keyed area has no goal and so no premium number, which lets one that is lifting pass on to
    // the next branch.
    if (IsAnyPremiumType()) {
        if (!TapPremium())
            return;
    } else if (m_inCompletionPhase) {
        // Lifting already: the tap only moves a lesson on.
    } else if (IsGoalComplete()) {
        Unlock();
    } else if (const auto ui = InLevel_UIEventHandler::Instance()) {
        ui->TryShowFogGoalInfoPanel(this);
    }

    const auto tutor = UI_TutorManager::Instance();
    // Moves on a tutorial that waits for this very group. A tap that merely opened the goal panel
    // gets here as well.
    if (tutor && tutor->IsTutoring() && tutor->curFogGroupID == m_fogGroup)
        tutor->GoNextTutor();
}

bool Component_FogArea::TapPremium() {
    // Call this for premium areas alone: number 1 is index 0, and a number of 0 would make at()
    // throw.
    const PremiumLand& land = kPremiumLands.at(PremiumNumber() - 1);
    if (IsGoalComplete() && land.bought) {
        // Goes straight to Unfog, so the chest, the saved date and the reports that belong to
        // Unlock do not come with a premium land.
        Unfog();
        return false;
    }
    if (const auto ui = InLevel_UIEventHandler::Instance())
        ui->TryShowPremiumLandFogGoalInfoPanel(IsGoalComplete(), land.id);
    // True when the goal is complete but the land is not yet bought; the tutorial then moves on
    // behind the panel.
    return IsGoalComplete();
}

// A land is paid for in the player's record, and its fog is cleared in the garden's, which is saved later: a land
// bought just before the game was ended finds its fog again, and its goal undone, and lifts it with nothing to pay.
void Component_FogArea::LiftIfBought() {
    // The premium test has to stay first, since it guards the table lookup. The last test keeps a
    // lift that is under way from being started again.
    if (!IsAnyPremiumType() || !kPremiumLands.at(PremiumNumber() - 1).bought || m_inCompletionPhase)
        return;
    if (m_fogGoal)
        m_fogGoal->ForceComplete();
    Unfog();
}

void Component_FogArea::Unlock() {
    if (m_fogGroup == FogGroupID::C)
        EndOpening();
    if (m_fogGroup == FogGroupID::A)
        EndFirstLessonIfOvertaken();
    // This sets the lift going without finishing it: the sign still stands to give the chest its
    // place, and the tiles are still there when ReportUnlock counts.
    Unfog();
    FogChestSystem::Instance().TryGiveFogChest(m_fogGroup, m_drawnObject->Position2D());
    SaveData_UnlockDateNow(m_fogGroup);
    ReportUnlock();
}

void Component_FogArea::ReportUnlock() const {
    const int healed = Level::TryGetCampHealLandCount();
    QzAnalyticsHelper::Unlock_land(m_fogGroup, healed, Level::TryGetCampUnhealLandCount());
    if (!Game::InAHomeArea())
        return;
    QzAnalyticsHelper::trackMainLine("land", healed);
    // This group's tiles have yet to lift, so the one is added for it: a count of four is reported
    // as five.
    QzAnalyticsHelper::trackMainLine("fog", TheFog().CountLiftedGroups() + 1);
}

void Component_FogArea::Unfog() {
    // The area may have been hidden until now, and it must be active to lift. Once BeginLifting
    // has set the flag, DisableFogAreaVisibility leaves it alone.
    m_drawnObject->Root()->SetActive(true);
    BeginLifting();
    AudioManager::Instance()->Play(AudioManager::SFX_FogAreaCompleted);
    // A keyed area shows what its template has until it goes.
    if (!isKeyedFog()) {
        HideGoal();
        Show(InfoIcon, false);
        Show(weekendTapGO, false);
    } else if (const auto picture = GetComponent<engine::Renderer>()) {
        picture->SetEnabled(false);
    }
}

// Takes the same timed path through Update as Unfog, tile by tile, but plays no completion sound.
void Component_FogArea::DEBUG_UnfogInstantly() {
    m_drawnObject->Root()->SetActive(true);
    BeginLifting();
    HideGoal();
}

void Component_FogArea::BeginLifting() {
    m_inCompletionPhase = true;
    // Started afresh, so the first tile goes a full delay after the lift begins.
    m_healDelayTimer.Reset();
    // A pulse caught halfway moves the tiles: at a scale of 1.02, one that stands 5 from the
    // centre is 0.1 out. The positions must be right before the routine below and UnfogATile turn
    // them into cells.
    CancelHightScale();
    DropProgressBar();
    StartRoutine(ReadAheadWhatItHides());
}

// The objects under the fog come one by one as it lifts, each in a frame of its own some frames after the last: what
// their templates name is worked out a template a frame, the first one first, since the first time it takes some
// hundred thousand instructions each, and their pictures are read meanwhile.
Routine Component_FogArea::ReadAheadWhatItHides() {
    // Gathered in full before the first wait, because Update takes tiles off Fog while this
    // routine is still running.
    std::vector<Vector2Int> cells;
    for (const Ref<DrawnObject>& tile : Fog) {
        if (tile)
            cells.push_back(CellOf(tile));
    }
    for (const std::string& address : Board::Instance()->TemplatesUnfoggedAt(cells)) {
        // A frame is given up when the call returns true; the other templates follow on within the
        // same frame.
        if (pictures_ahead::ReadNamedBy(address))
            co_await WaitFrame();
    }
}

void Component_FogArea::HideGoal() {
    for (const Ref<SceneObject>& part : {TextObjectToggler, TapToUnlockToggler, ExclamationIcon})
        Show(part, false);
}

void Component_FogArea::Update() {
    // The timer is asked last, so it gains no time before the lift starts or while the simulation
    // is paused.
    if (!m_inCompletionPhase || Game::IsSimulationPaused() || !m_healDelayTimer.IsUpdateDone(Time::Delta()))
        return;
    m_healDelayTimer.Reset();
    // Tiles that are already gone are dropped first, so that the front of the list can be used
    // without a test.
    std::erase(Fog, nullptr);
    // The end takes a turn of its own: three tiles that lift singly go at about 0.2, 0.4 and 0.6
    // seconds, and the area at about 0.8.
    if (Fog.empty())
        DestroyFogArea();
    else
        UnfogATile();
}

// An object of several cells needs them all, whichever fog they lie under.
void Component_FogArea::UnfogATile() {
    const Ref<DrawnObject> tile = Fog.front();
    // Taken off the list before the dependents are looked up, so the tile cannot be found a second
    // time through its own cell.
    engine::RemoveAt(Fog, 0);
    const Vector2Int index = CellOf(tile);

    const auto dependents = Board::Instance()->Fog_PreLoadCellEntity_GetDependentCellCoords(index.x, index.y);
    for (const Vector2Int& dependent : dependents) {
        // This may be another area, which then gives up a single tile even though it is not
        // lifting itself.
        const auto area = TheFog().GetFogAreaAt(dependent.x, dependent.y);
        if (const Ref<DrawnObject> other = area ? area->TakeFogAtCell(dependent) : nullptr)
            UnfogATile_ClearAt(dependent, other);
    }
    if (!dependents.empty())
        VibrateSystem::PlayImpactStrong();
    // The tile's own cell comes last, when the other cells that its object needs have been
    // cleared.
    UnfogATile_ClearAt(index, tile);
}

Ref<DrawnObject> Component_FogArea::TakeFogAtCell(Vector2Int index) {
    // Null tiles are passed over because CellOf reads through the reference. When no tile stands
    // on the cell the result is null, and the caller skips it.
    const auto found = std::ranges::find_if(Fog, [&](const auto& tile) { return tile && CellOf(tile) == index; });
    if (found == Fog.end())
        return nullptr;
    Ref<DrawnObject> tile = *found;
    Fog.erase(found);
    return tile;
}

void Component_FogArea::UnfogATile_ClearAt(Vector2Int index, const Ref<DrawnObject>& tile) const {
    engine::RunContained("lifting a tile of fog", [&] {
        // Read while the tile still exists; the particles and the sound use it, and the sound
        // comes after the tile is destroyed.
        const Vector3 position = tile->RootPosition();
        // Cleared before the cell is loaded, so that a look at the fog map during the load finds
        // no fog here.
        TheFog().Set(index.x, index.y, FogGroupID::NONE);
        Instantiate(GetFogClearParticlePrefabName(), position);
        tile->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
        Board::Instance()->LoadCellDuringGameplay_Unfogged(index.x, index.y, true);
        AudioManager::Instance()->PlayAt(AudioManager::SFX_FogUnitCleared, Vector2(position));
    });
}

std::string Component_FogArea::GetFogClearParticlePrefabName() const {
    return IsAnyPremiumType() ? "ParticleRoot_PremiumFogCleared" : "2D_WaterMagic_01";
}

void Component_FogArea::DestroyFogArea() {
    // The completion flag stays set and the list stays empty, so another Update would come back
    // here.
    SetEnabled(false);
    // Out of the map before visibility is worked out below, so this group no longer counts among
    // the areas there.
    TheFog().FogAreas.Remove(m_fogGroup);
    m_drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    // The root that held the tiles is an object apart from the sign, so it has to be destroyed by
    // itself.
    if (m_areaRoot)
        Destroy(m_areaRoot);

    const bool atHome = Game::InAHomeArea();
    if (atHome)
        TheFog().SetVisibilityOfFogUI();
    else
        NotifyNeighborsToCheckVisibility();
    // Raised once the map and the signs are up to date, so listeners find the group already gone
    // from FogAreas.
    facts::OnFogLifted.Raise({atHome});
    HintAtScrollLock();
}

void Component_FogArea::SaveData_UnlockDateNow(FogGroupID fogGroupID) {
    // Saved and later compared in server time, so the device's own clock has no part in the
    // minutes.
    UnlockDateKey(fogGroupID).Set(TimerSystem::ServerUtcNow().UtcTicks());
}

bool Component_FogArea::HasData_UnlockDateTotalMinute(FogGroupID fogGroupID) {
    return UnlockDateKey(fogGroupID).Exists();
}

int Component_FogArea::GetData_UnlockDateTotalMinute(FogGroupID fogGroupID) {
    if (!HasData_UnlockDateTotalMinute(fogGroupID))
        return -1;
    const auto then = static_cast<double>(UnlockDateKey(fogGroupID).Get());
    const auto now = static_cast<double>(TimerSystem::ServerUtcNow().UtcTicks());
    // Part minutes are cut off: 90 seconds give 1 and 59 give 0. So 0 means unlocked within the
    // last minute, while -1 is the mark for no date.
    return engine::TruncateToInt((now - then) / engine::TimeSpan::TicksPerMinute);
}
