/*
 * Takes panel steps off a queue one at a time: `Run` starts a step and marks the controller as
 * busy, and `FinishOnePanel` clears that mark and calls `Run` for the next one.
 */
#include "match3/level/reward_panel_controller.h"

#include "match3/engine/game_manager.h"
#include "match3/level/level_controller.h"

namespace match3 {

void RewardPanelController::StartShowRewardPanel() {
    InitActions();
    Run();
}

void RewardPanelController::InitActions() {
    m_panelTypeActions.push_back(&RewardPanelController::ShowNormalPanel);
}

void RewardPanelController::Run() {
    if (m_running)
        return;
    if (m_panelTypeActions.empty()) {
        FinishAll();
        return;
    }
    const Step step = m_panelTypeActions.front();
    m_panelTypeActions.pop_front();
    // Set before the step runs, since a step may call `FinishOnePanel` at once. Set afterwards,
    // the flag would stay true and hold up the queue.
    m_running = true;
    (this->*step)();
}

void RewardPanelController::FinishOnePanel() {
    m_running = false;
    Run();
}

void RewardPanelController::FinishAll() {
    GameManager::GetInstance()->GotoMapScene();
}

// The level shows its own win panel, so this step only waits for that.
void RewardPanelController::ShowNormalPanel() {
    if (!m_levelController)
        FinishOnePanel();
}

} // namespace match3
