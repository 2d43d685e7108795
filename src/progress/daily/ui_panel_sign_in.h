#pragma once

#include "engine/canvas/ui.h"
#include "platform/common/reward_pack.h"
#include "ui/framework/ui_panel_base.h"

#include <array>
#include <functional>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// One day of the sign-in calendar: its reward, and its sign-in button while it is today's unsigned slot.
class UI_SignIn_Item : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(int day, const RewardPack* rewardPack, int currentDay, bool hasClaimed,
                 std::function<void()> refreshCB);
    void OnClaim();

private:
    std::vector<Ref<engine::Text>> txt_Days;
    Ref<engine::Text> txt_Reward;
    Ref<SceneObject> bg_normal, bg_Collect, checkIcon, btn_claim;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<ItemBreathTween> breathTween;
    int m_day = 0;
    std::optional<RewardPack> m_reward;
    std::function<void()> m_refresh;
};

// The sign-in calendar: seven days and the four stages of the count of sign-ins, with the time to the next day.
class UIPanel_SignIn : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_SignIn";
    static constexpr std::array<float, 4> sliderValuePos{0.266f, 0.529f, 0.759f, 1.0f};

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void RefreshUI();
    void OnStage(int index);

private:
    void Update() override;

    std::vector<Ref<UI_SignIn_Item>> signInItems;
    Ref<engine::Text> txt_CountDown;
    Ref<engine::Slider> slider_TotalReward;
    std::vector<Ref<engine::Text>> txt_progress;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> totalRewardIcons;
    std::vector<Ref<SceneObject>> totalRewardIconCanClaimed, totalRewardIconCheck;
    std::vector<Ref<ItemBreathTween>> bottomItemBreathTweens;
    float timer = 1;
};
