#include "camp/victory_chests/victory_chests_entry_button.h"

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_room.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/give_way_to_info_bar.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/keep_clear_of_hud.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

using EntryButton = Component_NGUI_VictoryChestsEntryButton;

REGISTER_HUD_ENTRY(Component_NGUI_VictoryChestsEntryButton, {.button = "victoryChestsInventory"});

namespace {

Ref<UIPanel_MainPanel> MainPanel() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    return hud ? hud->mainPanel : nullptr;
}

Ref<EntryButton> MainPanelButton() {
    const Ref<UIPanel_MainPanel> panel = MainPanel();
    return panel ? panel->victoryChestsInventory.As<EntryButton>() : nullptr;
}

constexpr float kChestHintDelay = 2;
// Pixels that the hint keeps from the screen's edges where it must be moved into sight.
constexpr float kTipEdgeRoom = 12;
// How often a hint that waits for its button to come back looks again.
constexpr float kChestHintLookAgain = 0.2f;

bool waitingChestHint = false;

// Shows the hint on the button after `delay`; while the button has given way to the selected object's bar, out of
// sight, the hint waits for it to come back, where it passed unseen with the button.
void ShowChestHintAfter(float delay) {
    TimerSystem::AddTimer(delay, [] {
        std::string& chest = VictoryChestManager::LastClaimChestPrefabName;
        const Ref<EntryButton> button = MainPanelButton();
        if (Game::InAHomeArea() && !chest.empty() && button && GiveWayToInfoBar::HasGivenWay(*button->Object()))
            return ShowChestHintAfter(kChestHintLookAgain);
        waitingChestHint = false;
        if (Game::InAHomeArea() && !chest.empty() && button)
            button->ShowNewChestTip(std::exchange(chest, {}));
    });
}

// The hint of a chest just won, shown on the button a little after the home is up; one at a time.
void QueueChestHint(CommonUISystem& /*hud*/) {
    if (VictoryChestManager::LastClaimChestPrefabName.empty() || std::exchange(waitingChestHint, true))
        return;
    // Its icon shows with it: read ahead meanwhile, or kept where it is.
    pictures_ahead::ReadNamedBy(VictoryChestManager::LastClaimChestPrefabName);
    ShowChestHintAfter(kChestHintDelay);
}

[[maybe_unused]] const bool kAutoShow = hud::AddAutoShow({.place = 30, .queue = &QueueChestHint});

} // namespace

void EntryButton::Describe(Fields& fields) {
    fields.Add("m_victoryChestsReady", m_victoryChestsReady);
    fields.Add("m_victoryChestsIdleLocked", m_victoryChestsIdleLocked);
    fields.Add("m_victoryChests_Unlocking", m_victoryChests_Unlocking);
    fields.Add("slider", slider);
    fields.Add("t_Timer", t_Timer);
    fields.Add("uiTipTransition", uiTipTransition);
    fields.Add("uiTipIcon", uiTipIcon);
    fields.Add("uiTipDesc", uiTipDesc);
    fields.Handler("Event_Pressed", this, &EntryButton::Event_Pressed);
}

void EntryButton::Event_Pressed() {
    if (isButtonActive)
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Component_NGUI_ModalVictoryChestRoom::kName));
}

void EntryButton::ShowChestHUD(bool shouldShowInLevel, bool showFront) {
    const Ref<EntryButton> button = MainPanelButton();
    if (!button)
        return;
    if (!TimerSystem::IsGetServerUtcSuccess() || !LevelDataManager::UnlockedRewardsYet() ||
        (Game::InAwayLevel() && !shouldShowInLevel)) {
        button->Object()->SetActive(false);
        return;
    }
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    button->Object()->SetActive(tutor && tutor->HasStartTutor("tutor_enter_level"));
    MainPanel()->SetVictoryChestDepth(showFront);
    isButtonActive = !shouldShowInLevel;
}

void EntryButton::ShowOrHide(bool mayShow) {
    if (mayShow)
        return RefreshMainPanelChestBtn();
    Object()->SetActive(false);
}

void EntryButton::RefreshMainPanelChestBtn() {
    if (LevelDataManager::UnlockedRewardsYet())
        return ShowChestHUD(false, false);
    if (const Ref<EntryButton> button = MainPanelButton())
        button->Object()->SetActive(false);
}

Ref<SceneObject> EntryButton::GetChestTransform() {
    const Ref<EntryButton> button = MainPanelButton();
    return button ? button->Object() : nullptr;
}

void EntryButton::ShowNewChestTip(const std::string& chestName) {
    hud::WriteTerm(uiTipDesc, "Tip/NewChest");
    DrawnObject::CreateIcon_ForUI(chestName, uiTipIcon, true);
    PlaceTipInSight();
    uiTipTransition->Show();
}

// Beside the button, where the layout puts it; where that runs past the screen's edge, as upright, where the button
// stands mid-row and the hint ran off behind the level's button, the nearest place that is in sight and clear of the
// HUD's controls.
void EntryButton::PlaceTipInSight() {
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(uiTipTransition->Object());
    if (!rect || rect->Width() <= 0)
        return;
    if (!m_tipLaid)
        m_tipLaid = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*m_tipLaid);
    const Rect laid = rect->ScreenRect();
    const float pixelsPerUnit = laid.width / rect->Width();
    const Rect safe = engine::Screen::SafeArea();
    const bool inSight =
        laid.x >= safe.x && laid.y >= safe.y && laid.XMax() <= safe.XMax() && laid.YMax() <= safe.YMax();
    if (inSight || pixelsPerUnit <= 0)
        return;
    const Rect area = Rect::FromMinMax(safe.Min() + kTipEdgeRoom, safe.Max() - kTipEdgeRoom);
    rect->SetAnchoredPosition(*m_tipLaid + hud::ShiftIntoClear(laid, area, hud::ControlRects()) / pixelsPerUnit);
}

void EntryButton::UpdateStatus() {
    if (!LevelDataManager::UnlockedRewardsYet()) {
        Object()->SetActive(false);
        return;
    }
    for (int i = 0; i < VictoryChestManager::chestCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        const VictoryChestState state = VictoryChestManager::chestsInventory.at(slot)->GetState();
        m_victoryChestsIdleLocked.at(slot)->SetActive(state == VictoryChestState::Locked);
        m_victoryChests_Unlocking.at(slot)->SetActive(state == VictoryChestState::Unlocking ||
                                                      state == VictoryChestState::Ready);
        m_victoryChestsReady.at(slot)->SetActive(state == VictoryChestState::Ready);
    }
}

void EntryButton::OnCreated() {
    TimerSystem::TryExcuteWithServerUtc(Guard(this, [] {
        if (Game::InAHomeArea())
            ShowChestHUD(false, false);
    }));
}

void EntryButton::OnEnabled() {
    if (!LevelDataManager::UnlockedRewardsYet()) {
        Object()->SetActive(false);
        return;
    }
    VictoryChestManager::UpdatedChests.Subscribe(this, &EntryButton::UpdateStatus);
    UpdateStatus();
}

void EntryButton::OnDisabled() {
    VictoryChestManager::UpdatedChests.Unsubscribe(Ref(this), &EntryButton::UpdateStatus);
}

void EntryButton::Update() {
    UpdateStatus();
    slider->Object()->SetActive(false);
    if (const Shared<VictoryChestVO> running = VictoryChestManager::GetChestCurrentlyUnlocking()) {
        t_Timer->SetText(running->GetFormattedTimeRemaining());
        slider->SetValue(static_cast<float>(running->GetRemainingTimePercentage()) + k_TimerSliderPrefillValue);
        wasJustUnlocking = true;
        return;
    }
    t_Timer->SetText("");
    slider->SetValue(0);
    if (std::exchange(wasJustUnlocking, false) && AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_VictoryChest_TimerHitsZero);
}
