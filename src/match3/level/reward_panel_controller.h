#pragma once

#include "engine/prelude.h"

#include <deque>

namespace match3 {

class LevelController;

// A queue of the panels that follow a level, shown one after another. When it is empty the player goes to the map.
class RewardPanelController {
public:
    explicit RewardPanelController(Ref<LevelController> controller) : m_levelController(std::move(controller)) {}

    void StartShowRewardPanel();
    // Whoever shows a panel calls this when it has closed.
    void FinishOnePanel();

private:
    using Step = void (RewardPanelController::*)();

    void InitActions();
    void Run();
    static void FinishAll();
    void ShowNormalPanel();

    Ref<LevelController> m_levelController;
    std::deque<Step> m_panelTypeActions;
    bool m_running = false;
};

} // namespace match3
