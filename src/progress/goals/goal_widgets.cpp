/*
 * Draws the goal widgets of the HUD: the row of goal slots, the progress popup, the panel and
 * badge for a level's win condition, and the notice about unlocking the camp. Taps on the slots
 * are passed to InLevel_UIEventHandler, while the badge opens and closes the win panel itself.
 * Describe ties the member fields and click handlers of each widget to names. The panel fills
 * itself once, on its first showing, whereas the badge is refilled whenever it is enabled and then
 * checks its count on each LateUpdate.
 */
#include "progress/goals/goal_widgets.h"

#include "data/definitions/match_object_definition.h"
#include "engine/particles/particle_system.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/bouncing_arrow.h"
#include "ui/widgets/ui_transition.h"

REGISTER_COMPONENT(Component_GoalProgressPopup);
REGISTER_COMPONENT(UI_GoalContainer);
REGISTER_COMPONENT(Component_ToWinPanel);
REGISTER_COMPONENT(Component_ToWinStar);
REGISTER_COMPONENT(Component_ToUnlockCamp);

namespace {

// Takes the handler's method as a pointer, so the three slots share one path. The click is heard
// even when there is no handler to receive it.
void TapSlot(void (InLevel_UIEventHandler::*toggle)()) {
    AudioManager::Instance()->PLayButtonClicked();
    if (const auto hub = InLevel_UIEventHandler::Instance())
        ((*hub).*toggle)();
}

} // namespace

void Component_GoalProgressPopup::Describe(Fields& fields) {
    fields.Add("labelCount", m_labelCount);
    fields.Add("rectTransform", m_rectTransform);
    fields.Add("transitioner", m_transitioner);
}

void Component_GoalProgressPopup::Show(const std::string& countText, bool isComplete) {
    // Once the level is complete, no more popups appear.
    const Shared<Level> level = Game::Instance()->CurrentLevel;
    if (level && level->State() == LevelStateID::Complete)
        return;
    const char* term = isComplete ? "SceneUI/GoalProgress/Completed" : "SceneUI/GoalProgress/Progress";
    m_labelCount->SetText(ScriptLocalization::Get(term) + "\n " + countText);
    // The width is measured after the text is set, since it depends on it: a text 100 wide gives a
    // box of 120.
    m_rectTransform->SetWidth(m_labelCount->PreferredWidth() + 20);
    m_transitioner->Show();
}

void UI_GoalContainer::Describe(Fields& fields) {
    fields.Add("goalBg", goalBg);
    fields.Add("GoalButtons_Empty", GoalButtons_Empty);
    fields.Add("GoalButtons_Full", GoalButtons_Full);
    fields.Add("GoalStarNewLabels", GoalStarNewLabels);
    fields.Add("GoalProgressPopups", GoalProgressPopups);
    fields.Add("uiParticles", uiParticles);
    fields.Add("icons", icons);
    fields.Add("t_ItemNum", t_ItemNum);
    fields.Add("goalInfoPanel", goalInfoPanel);
    fields.Handler("Goal1_InfoPanelToggle", this, &UI_GoalContainer::Goal1_InfoPanelToggle);
    fields.Handler("Goal2_InfoPanelToggle", this, &UI_GoalContainer::Goal2_InfoPanelToggle);
    fields.Handler("Goal3_InfoPanelToggle", this, &UI_GoalContainer::Goal3_InfoPanelToggle);
    fields.Handler("StarTallyTapped", this, &UI_GoalContainer::StarTallyTapped);
    fields.Handler("ClickEventGoalProgressBtn", this, &UI_GoalContainer::ClickEventGoalProgressBtn);
}

// Null until both the common UI and its main panel exist, so callers must test the result.
Ref<UI_GoalContainer> UI_GoalContainer::Current() {
    const Ref<CommonUISystem> ui = CommonUISystem::Instance();
    return ui && ui->mainPanel ? ui->mainPanel->GoalContainer : nullptr;
}

// The lists run in parallel, and a slot picks the same place in each. The slot must be in range,
// because at() throws otherwise.
void UI_GoalContainer::FillSlot(int slot, const Goal& goal) const {
    // In a level that was completed before, unseen goals are not marked as new; at home they
    // always are until viewed.
    const bool isNew = !goal.EverViewed && (Game::InAHomeArea() || !Game::CurrentLevelData()->EverCompleted());
    // Despite its name, this button is on for completed goals as well; the full one is switched on
    // in addition.
    GoalButtons_Empty.at(slot)->SetActive(true);
    GoalButtons_Full.at(slot)->SetActive(goal.m_completed);
    GoalStarNewLabels.at(slot)->SetActive(isNew && !goal.m_completed);
    icons.at(slot)->Object()->SetActive(!goal.m_completed);
    if (goal.m_completed) {
        hud::WriteTerm(t_ItemNum.at(slot), "Script/Daily_Quest_Complete");
        // A completed goal shows the term in place of a count, and its icon is already hidden, so
        // there is nothing more to draw.
        return;
    }
    ShowCount(slot, goal);
    // The icon is not waited for, so the count is on screen before it. A goal without an icon
    // clears the slot, which may still hold the one of an earlier goal.
    if (goal.HasIcon())
        DrawnObject::CreateIcon_ForUIAsync(goal.IconPrefabName, icons.at(slot), false, /*removeParticleSystems=*/true);
    else
        icons.at(slot)->DestoryIconAndReset();
}

void UI_GoalContainer::ShowCount(int slot, const Goal& goal) const {
    t_ItemNum.at(slot)->SetText(fmt::format("{} / {}", goal.TimesDoneSoFar, goal.TimesToComplete));
}

// Icon and text are left as they were, since FillSlot sets them again before the slot is next
// seen.
void UI_GoalContainer::HideSlot(int slot) const {
    GoalButtons_Empty.at(slot)->SetActive(false);
    GoalButtons_Full.at(slot)->SetActive(false);
    GoalStarNewLabels.at(slot)->SetActive(false);
}

void UI_GoalContainer::Goal1_InfoPanelToggle() {
    TapSlot(&InLevel_UIEventHandler::Goal1_InfoPanelToggle);
}

void UI_GoalContainer::Goal2_InfoPanelToggle() {
    TapSlot(&InLevel_UIEventHandler::Goal2_InfoPanelToggle);
}

void UI_GoalContainer::Goal3_InfoPanelToggle() {
    TapSlot(&InLevel_UIEventHandler::Goal3_InfoPanelToggle);
}

void UI_GoalContainer::StarTallyTapped() {
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->StarTallyTapped();
}

void UI_GoalContainer::ClickEventGoalProgressBtn() {
    UISystem::Instance().OpenUIPanel("UIPanel_Activity_MoonGoalProgress", UIShowLayer::Popup, ShowUIType::AddFirst);
}

void Component_ToWinPanel::Describe(Fields& fields) {
    fields.Add("winObject", m_drawnIcon_winObject);
    fields.Add("count", m_label_count);
    fields.Add("objectName", m_label_objectName);
    fields.Add("titleName", titleName);
    fields.Add("transitioner", m_transitioner);
    fields.Handler("Show", this, &Component_ToWinPanel::Show);
    fields.Handler("Hide", this, &Component_ToWinPanel::Hide);
}

void Component_ToWinPanel::Show() {
    BouncingArrow::Disable(HelpArrowTypeID::LevelWinGoal);
    // Shown first, so that a level without a win condition, which hides the panel at once, leaves it hidden.
    m_transitioner->Show();
    // Not awaited: the panel is already on screen while its icon is being made.
    TryInit();
}

void Component_ToWinPanel::Hide() {
    m_transitioner->HideWithParams(true);
}

// Both are needed, because TryInit switches the whole object off for a level without a win
// condition, whatever the transitioner reports.
bool Component_ToWinPanel::IsShown() const {
    return Object()->IsActive() && m_transitioner->IsShowing();
}

Task<> Component_ToWinPanel::TryInit() {
    // The flag is set before the first wait, so a second Show while the icon is still being made
    // does not start another one.
    if (std::exchange(m_initialized, true))
        co_return;
    titleName->SetTerm("SceneUI/ToLevelWin/Title");
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || !level->HasWinCondition()) {
        Object()->SetActive(false);
        co_return;
    }
    const Ref<DrawnObject> icon = co_await DrawnObject::CreateIcon_ForUIAsync(
        level->LevelCompletion_PrefabName, m_drawnIcon_winObject, false, /*removeParticleSystems=*/true);
    // Without an icon, the count and the name are left unwritten too.
    if (!icon)
        co_return;
    // Mirrors a being to face the other way: a scale of 0.5 across becomes -0.5. One that is
    // already negative is left alone, so it is not turned back.
    if (const Vector3 scale = icon->Object()->LocalScale(); icon->IsABeing() && scale.x > 0)
        icon->Object()->SetLocalScale({-scale.x, scale.y, scale.z});
    m_label_count->SetText(std::to_string(level->LevelCompletion_PrefabAmount));
    hud::WriteName(m_label_objectName, icon->Definition);
}

void Component_ToWinStar::Describe(Fields& fields) {
    fields.Add("button", button);
    fields.Add("itemParent", itemParent);
    fields.Add("t_ItemNum", t_ItemNum);
    fields.Handler("ClickToWinBtn", this, &Component_ToWinStar::ClickToWinBtn);
}

void Component_ToWinStar::OnCreated() {
    if (button)
        button->Clicked.Subscribe(this, &Component_ToWinStar::ClickToWinBtn);
}

// The panel closes the goal card that is open, as one card closes another. It stays shut once the level is won.
void Component_ToWinStar::ClickToWinBtn() {
    const Ref<UIPanel_MainPanel> mainPanel = hud::MainPanel();
    const Ref<Component_ToWinPanel> panel = mainPanel ? mainPanel->ToWinPanel : nullptr;
    if (!panel)
        return;
    AudioManager::Instance()->PLayButtonClicked();
    const Shared<Level> level = Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
    // One button both opens and closes. When the level is complete, it can only close.
    if (panel->IsShown() || (level && level->State() == LevelStateID::Complete)) {
        panel->Hide();
        return;
    }
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->ShowToWinInfoPanel();
    panel->Show();
}

// The main panel outlives the levels, so the badge is filled each time that it is shown.
void Component_ToWinStar::OnEnabled() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || !level->HasWinCondition())
        return;
    // Removes the icon of the level shown before, ahead of asking for the new one.
    itemParent->DestoryIconAndReset();
    DrawnObject::CreateIcon_ForUIAsync(level->LevelCompletion_PrefabName, itemParent, false);
    // No real count is -1, so the LateUpdate that follows writes the text even if the new level's
    // count equals the old one.
    m_shown = -1;
    LateUpdate();
}

// The count follows the board, so that it reads full as the level is won, and drops again if the land beneath dies.
void Component_ToWinStar::LateUpdate() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || !level->HasWinCondition())
        return;
    const int done = CountDone(*level);
    // The exchange stores the new count and returns the old, so the text is rebuilt only when the
    // number changes and not on every call.
    if (std::exchange(m_shown, done) != done)
        t_ItemNum->SetText(fmt::format("{}/{}", done, level->LevelCompletion_PrefabAmount));
}

int Component_ToWinStar::CountDone(const LevelData& level) {
    const int needed = level.LevelCompletion_PrefabAmount;
    const Shared<Level> current = Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
    // A won level reads as full whatever has become of its objects since. The data is compared by
    // address, so this applies only when the current level is the one asked about.
    if (current && current->Data.Get() == &level && current->State() == LevelStateID::Complete)
        return needed;
    const DrawnObjects* objects = DrawnObject::GetDefObject(level.LevelCompletion_PrefabName);
    // No list for this prefab counts as none on the board.
    if (!objects)
        return 0;
    const auto living =
        std::ranges::count_if(*objects, [](const Ref<DrawnObject>& object) { return object && !object->Dead(); });
    // Objects beyond the need are not shown: 7 living of 5 needed reads as 5.
    return std::min(static_cast<int>(living), needed);
}

void Component_ToUnlockCamp::Describe(Fields& fields) {
    fields.Add("container", m_container);
    fields.Add("label", m_label);
}

void Component_ToUnlockCamp::OnStarted() {
    using Script = ScriptLocalization::Script;
    const Shared<LevelData> lastLevel = LevelDataManager::Get("Level_2_2");
    if (!lastLevel) {
        // Without the level that this notice depends on, the component removes itself and the
        // container is not switched on.
        Destroy(Ref<Component>(this));
        return;
    }
    const int won = LevelDataManager::GetNumLevelsWon();
    // The notice is for the stretch in between: hidden while too few levels are won, and again
    // once the last level has ever been completed.
    if (won <= k_numLevelsBeforeWhichDoNotShow || lastLevel->EverCompleted()) {
        Object()->SetActive(false);
        return;
    }
    const int left = k_numLevelsToUnlockCamp - won;
    const std::string text = engine::Replace(Script::ToUnlockCamp(), "{0}", std::to_string(left));
    // One win short of k_numLevelsToUnlockCamp, left is 1 and the plural word in the finished text
    // is replaced by the singular.
    m_label->SetText(left == 1 ? engine::Replace(text, Script::GameLevel_Plural(), Script::GameLevel_Singular())
                               : text);
    m_container->SetActive(true);
}
