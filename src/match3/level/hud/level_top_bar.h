#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <any>

namespace match3 {

class Require;
class TopBarMovesPanel;

// The level's number, goals and moves. It follows the model's notices, and tells flights where to land.
class LevelTopBar : public Component {
public:
    // EventManager events that carry the moves left: to be shown at once, and to be rolled up to.
    static constexpr std::string_view LEVEL_MOVES_VIEW_UPDATE_INSTANT = "Level_Moves_View_Update_Instantly";
    static constexpr std::string_view MOVES_START_UPDATE = "Level_Moves_Start_Update";

    static Ref<LevelTopBar> Current() { return s_current; }

    void Describe(Fields& fields) override;

    Ref<engine::Text> TB_LevelIndex;
    Ref<TopBarMovesPanel> movesPanel;
    std::vector<Ref<Require>> requires_;
    // The backs of the counter and of the goals, which a tutorial can light up.
    Ref<engine::Image> moveImage;
    Ref<engine::Image> rewardImage;
    Ref<SceneObject> blackMask_TopBar;

    void Init() const;
    // Levels pay their coins on the win panel, none on the board.
    static int CoinReward() { return 0; }

    Ref<SceneObject> GetRequireObj(int index) const;
    // The parent of the goal slots.
    Ref<SceneObject> GetTargetObj() const { return GetRequireObj(1)->Parent(); }
    Ref<SceneObject> GetMovesPanel() const;
    Vector3 GetMovesPanelPos() const;
    // Where a collected item lands: in the space of `relativeTo`, or else in the world.
    Vector3 GetRequireTargetPos(int index, const Ref<SceneObject>& relativeTo = nullptr) const;

private:
    void OnCreated() override { s_current = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    void OnTargetsChanged(const std::any& value);
    void OnMovesViewUpdated(int leftMoves);
    void OnMovesViewStartUpdated(int moves);
    void ShowArrivedNumberEffect();

    inline static Ref<LevelTopBar> s_current;

    bool m_isShowingArrivedMove = false;
};

} // namespace match3
