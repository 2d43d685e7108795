#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class DailyGoals;
class UISliderAnimator;

// One of today's goals: what it asks, how far it has come, its reward, and its claim.
class UI_DailyGoal_Item : public Component {
public:
    void Describe(Fields& fields) override;

    void SetGoal(const Shared<DailyGoals>& goal);
    void OnClaim();

private:
    Ref<engine::Text> nameText, progressText, rewardCount;
    Ref<UISliderAnimator> progressSlider;
    Ref<Component_Overlay_DrawnObjectIcon> icon, rewardIcon;
    Ref<SceneObject> claimBtn, doneIcon;
    Shared<DailyGoals> m_goal;
};

// Today's goals, with the circle of daily rewards: the day's reward is taken once, and a reward already taken can
// be taken again for gems.
class UIPanel_DailyGoals : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_DailyGoals";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void Refresh();
    // A claim stores the game whole with what it pays in the frame of its tap: the rows, which re-sort with their new
    // pictures and words, follow in the next frame, where that frame made them too.
    void RefreshAfterAClaim();
    void OnLanguageChanged() override { Refresh(); }
    void OnCircle(int index);
    // Asks first, as every gem price of a thing does.
    void OnCircleAgain(int index);

private:
    // Whether the circle's entry at `index` may be taken again now.
    bool MayTakeAgain(int index) const;
    void TakeAgain(int index);
    void MakeRewardsPanelBeforeAClaim(const std::vector<Shared<DailyGoals>>& goals) const;
    Routine RefreshInTheNextFrame();
    // The time to the next day's goals, rewritten each second while the panel is up.
    void RefreshCountdown();

    std::vector<Ref<UI_DailyGoal_Item>> goalItems;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> circleIcons;
    std::vector<Ref<SceneObject>> circleToday, circleTaken, circleAgain;
    std::vector<Ref<engine::Text>> circleAgainPrice;
    Ref<engine::Text> refreshText;
};
