#pragma once

#include "match3/level/level_diff_info.h"
#include "match3/model/types.h"
#include "ui/framework/ui_panel_base.h"

namespace engine {
class CanvasGroup;
class Image;
class InputField;
class RigGraphic;
class Slider;
class Text;
} // namespace engine
namespace match3 {
class Require;
struct LevelConfig;
} // namespace match3

// The panel before a match-3 level: its number and goals, the extra booster of a hard level, and the three boosters
// to take in, with their stock, their windows of infinite use and a way to buy more. Play takes the chosen boosters
// from the stock, and the life as the cover closes over the garden.
class Match3Enter : public UIPanelBase {
public:
    using PropsType = match3::PropsType;
    using Props = std::vector<PropsType>;

    static constexpr auto kName = "Match3Enter";
    // The slots, in order.
    static constexpr PropsType kBoosters[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb};
    // The level on which the three boosters are tried for nothing.
    static constexpr int kFreeTryLevel = 9;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Redraws the booster slots, the tip, the free try and the extra booster.
    void RefreshUIState();
    void UpdateUICountDown();
    // The chosen boosters, and those whose window runs, in slot order.
    bool TryGetReplaceItemsNames(Props& list) const;
    void EnterGame() { EnterGameWithInitReplaceItems({}); }
    // Enters with `extra` pieces besides the chosen boosters.
    void EnterGameWithInitReplaceItems(Props extra);
    void ExitButton() { HideSelf(); }
    void OpenBattlePassPromo();
    // For testers: stores the typed level.
    void Jump();
    // Draws the harvest event's win streak, and steps up to a win that has just been added.
    Task<> RefreshGraphHarvestUI();

    bool IsSelected(int slot) const { return m_selected.at(slot); }
    void ToggleItem(int slot);

private:
    struct Slot {
        Ref<SceneObject> root;
        Ref<SceneObject> count;
        Ref<engine::Text> countText;
        Ref<SceneObject> add;
        Ref<SceneObject> lock;
        Ref<engine::CanvasGroup> selectBg;
        Ref<engine::CanvasGroup> selectCheck;
        Ref<SceneObject> particles;
        Ref<SceneObject> infinite;
        Ref<engine::Text> infiniteText;
        Ref<engine::RigGraphic> icon;
    };

    Task<> InitMainUI();
    void ShowGoals(const Shared<match3::LevelConfig>& conf);
    void RefreshSlot(int slot);
    void ShowExtraReward(int level);
    void ShowBattlePassPromo();
    void DrawHarvestStreak(int streak);
    void PlayAdvert();
    bool IsLocked() const;
    bool InFreeTry() const;
    static bool InInfinite(PropsType type);
    void OnToggle0() { ToggleItem(0); }
    void OnToggle1() { ToggleItem(1); }
    void OnToggle2() { ToggleItem(2); }
    void OnTutorButton();

    static inline match3::DiffController s_diffCtrler;

    int m_level = 1;
    std::array<bool, 3> m_selected{};
    bool isClickEnterGame = false;
    std::array<Slot, 3> m_slots;

    Ref<engine::Text> m_title;
    Ref<engine::Text> m_playText;
    Ref<engine::Text> m_tipText;
    std::vector<Ref<match3::Require>> targets;
    Ref<engine::RectTransform> targetsRoot;
    float normalTargetHeight = 0;
    float containsExtraRewardTargetHeight = 0;
    Ref<SceneObject> m_extraRewardRoot;
    std::vector<Ref<SceneObject>> m_extraRewardIcons; // In slot order.
    Ref<SceneObject> btn_TutorPanel;
    Ref<SceneObject> tutorPropsUI;
    Ref<SceneObject> m_adButton;
    Ref<SceneObject> m_tomatoRoot;
    Ref<engine::Text> m_tomatoTime;
    Ref<SceneObject> m_harvestRoot;
    Ref<engine::Image> m_harvestPoint;
    Ref<engine::Slider> m_harvestSlider;
    Ref<engine::Text> m_harvestTime;
    Ref<engine::Text> m_harvestProgress;
    std::vector<Ref<SceneObject>> m_harvestRewards;
    Ref<SceneObject> m_passPromoLarge;
    Ref<SceneObject> m_passPromoSmall;
    Ref<engine::InputField> m_skip;
};

// Asks whether to give the level up after the first move. Giving up loses the life and breaks the win streaks, and
// the fail panel leads home.
class Match3Leave : public UIPanelBase {
public:
    static constexpr auto kName = "Match3Leave";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void GiveUp();

private:
    Ref<engine::Text> titleText;
    Ref<engine::Text> bodyText;
    Ref<engine::Text> txt_Continue;
    Ref<engine::Text> txt_Quit;
    Ref<SceneObject> ui_GrapeHarvest_FailTip;
};

// Tells that the level is lost, and takes the player home.
class Match3Fail : public UIPanelBase {
public:
    static constexpr auto kName = "Match3Fail";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    // Sounds the loss as the panel comes up.
    Routine OnShowUI() override;
    // The level is over: the back key leads home too, where hiding the panel left the lost level in play under it.
    void AnswerBackKey() override { Leave(); }

    void Leave();

private:
    Ref<engine::Text> titleText;
    Ref<engine::Text> bodyText;
    Ref<engine::Text> btnText;
};
