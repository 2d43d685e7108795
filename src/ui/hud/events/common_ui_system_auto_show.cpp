// The start of the scheduled events, and the panels that open at home without being asked for.

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout.h"
#include "game/game.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/level/level_controller.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using namespace hud;

namespace {

// The HUD's own steps. Their places leave room for the features' between them.
[[maybe_unused]] const bool kSteps[] = {
    hud::AddAutoShow({60, false, [](CommonUISystem& hud) { hud.QueueBoosterHint(); }}),
};

} // namespace

// A download can keep an event's start going for long; the buttons of the others are not held back for it.
constexpr float kLongestHold = 2;

Task<> CommonUISystem::StartEvents(bool reload) {
    if (std::exchange(hasInitOnce, true) && !reload)
        co_return;
    HoldEventButtons();
    const int hold = eventButtonsHold;
    StartRoutine(RevealEventButtonsLate(hold));
    co_await WaitFrames(3);
    for (const EventStartRow& event : Registry<EventStartRow>::All())
        co_await event.start();
    RevealEventButtons(hold);
}

namespace {

void HoldColumns(const Ref<UIPanel_MainPanel>& panel, bool held) {
    for (const char* column : {"Main/Events", "Main/Packs"}) {
        const Ref<SceneObject> part = panel ? panel->Object()->Find(column) : nullptr;
        if (!part)
            continue;
        const auto group = part->GetOrAddComponent<engine::CanvasGroup>();
        group->alpha = held ? 0 : 1;
        group->interactable = group->blocksRaycasts = !held;
        // Revealed, the buttons stand at their places at once: they glide only when one comes or goes in sight.
        if (const auto layout = part->GetComponent<engine::LayoutGroup>(); layout && !held)
            layout->Invalidate();
    }
}

} // namespace

void CommonUISystem::HoldEventButtons() {
    ++eventButtonsHold;
    eventButtonsHeld = true;
    HoldColumns(mainPanel, true);
}

void CommonUISystem::RevealEventButtons(int hold) {
    if (!eventButtonsHeld || hold != eventButtonsHold)
        return;
    eventButtonsHeld = false;
    // Every button shown or hidden as it now stands, with its countdown written, in the one frame that reveals them.
    ResetEntries();
    UpdatePerSecond_MainPanelIcon();
    UpdatePerSecond_Activity();
    HoldColumns(mainPanel, false);
}

Routine CommonUISystem::RevealEventButtonsLate(int hold) {
    co_await WaitSeconds(kLongestHold);
    RevealEventButtons(hold);
}

void CommonUISystem::AutoShowActivityUI() {
    const auto tutor = UI_TutorManager::Instance();
    if ((tutor && tutor->IsTutoring()) || Game::IsChangingScenes || !Game::InAHomeArea())
        return;
    // What a close-all held over was due before anything that is due now.
    UISystem::Instance().QueueHeldOverPanels();
    const bool enteredLevel = HasStarted(kTutorEnterLevel);
    for (const AutoShowRow& step : Registry<AutoShowRow>::All()) {
        if (enteredLevel || !step.afterEnteringLevel)
            step.queue(*this);
    }
}

bool CommonUISystem::QueueOnce(const std::string& key, const Shared<UIPanelDataBase>& panel) {
    if (!hasAutoShowActivityDict.insert(key).second)
        return false;
    panel->SetHideCallBack({}, Guard(this, [this, key](Ref<UIBase>) { hasAutoShowActivityDict.erase(key); }));
    UISystem::Instance().AddToWaitShowList(panel);
    return true;
}

void CommonUISystem::QueueBoosterHint() {
    using match3::PropsType;
    const Match3ItemManager& items = Match3ItemManager::Instance();
    const std::tuple<PropsType, int, bool> boosters[] = {
        {PropsType::Spoon, Match3ItemManager::UnlockLevel_Spoon, items.hasShowUnlockTip_Spoon},
        {PropsType::Brush, Match3ItemManager::UnlockLevel_Brush, items.hasShowUnlockTip_Brush},
        {PropsType::Glove, Match3ItemManager::UnlockLevel_Glove, items.hasShowUnlockTip_Glove},
        {PropsType::Bell, Match3ItemManager::UnlockLevel_Bell, items.hasShowUnlockTip_Bell},
    };
    for (const auto& [type, level, wasShown] : boosters) {
        if (!wasShown && level == match3::LevelController::CurrentLevel())
            QueueOnce(fmt::format("Match3ItemManager.UnlockLevel_{}", EnumName(type)),
                      MakeShared<UIPanelData_Match3_UnlockProps>(type, UIShowLayer::Popup));
    }
}
