#pragma once

#include "ui/framework/ui_panel_base.h"

namespace engine {
class ParticleSystem;
class Rig;
class Text;
} // namespace engine

// Closes a won match-3 level on the garden side: a headline, the level's coins flown into the counter, then the
// reward choice.
class UIPanel_Match3_Win : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_Win";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override { return ShowTween_FullUI(); }
    Routine HideTween() override { return HideTween_FullUI(); }

    // The coins won in this showing; 0 when the level pays none.
    int coins = 0;

private:
    Task<> Show();
    // A tap on the background. Further taps while it is carried out are ignored.
    Task<> ClickReward();
    void FlyCoins();
    // Into the wallet, once; what does not fit is kept for the garden.
    void PayCoins();

    Ref<engine::Text> titleText;
    Ref<engine::Text> numText;
    Ref<engine::Text> continueText;
    Ref<engine::ParticleSystem> particle;
    Ref<SceneObject> centerRectTran;
    Ref<engine::CanvasGroup> centerCanvasGroup;
    Ref<SceneObject> rewardRoot;
    Ref<SceneObject> target_Coin;
    Ref<SceneObject> icon_Coin;
    Ref<SceneObject> txt_Coin;
    Ref<SceneObject> animRectTran;
    Ref<engine::CanvasGroup> animCanvasGroup;
    Ref<engine::Rig> anim;

    bool m_clicked = false;
    bool m_paid = false;
    bool m_choiceOpened = false;
};
