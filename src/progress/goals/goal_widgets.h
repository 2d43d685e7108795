#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

class Component_NGUI_UITransition;
class Component_Overlay_DrawnObjectIcon;
class Goal;
class LevelData;

// The note beside a goal's slot that confirms progress, and fades by itself.
class Component_GoalProgressPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const std::string& countText, bool isComplete);

private:
    Ref<engine::Text> m_labelCount;
    Ref<engine::RectTransform> m_rectTransform;
    Ref<Component_NGUI_UITransition> m_transitioner;
};

// The card that opens beside a slot, with the goal's texts, its rewards and the offer to skip it.
class UI_GoalInfo : public Component {
public:
    void Describe(Fields& fields) override;

    // Leaves the card hidden.
    void Fill(int slot, const Goal& goal);
    // Completes the open goal for gems.
    void SkipQuest();
    // No advert skips a goal from this card.
    void SkipQuest_WatchAD() {}
    void OnNextQuestClick();
    // A tap on the card anywhere but its buttons puts it away.
    void GoalInfoPanelClicked();

    Ref<SceneObject> Universal_Goals_InfoPanel;

private:
    using Icon = Ref<Component_Overlay_DrawnObjectIcon>;
    using Label = Ref<engine::Text>;

    void FillTexts(int slot, const Goal& goal) const;
    void FillRewards(const Goal& goal) const;

    Ref<SceneObject> Universal_Goals_CompleteStamp;
    Ref<SceneObject> Universal_Goals_NextGoalButton;
    Ref<SceneObject> GoalIcon_Container;
    Icon GoalIcon_DrawnObject;
    Label Universal_Goals_GoalTitle;
    Label Universal_Goals_ObjectiveCount;
    Label Universal_Goals_GoalText;
    Label Universal_Goals_GoalTextWide;
    Label Universal_Goals_HelpText;
    Ref<SceneObject> SkipQuestPanel;
    Label SkipQuestCostLabel;
    // The one reward of a home goal, and the two of an event's.
    Ref<SceneObject> rewardContainerV1GO;
    Label rewardV1_ItemName;
    Icon rewardV1_Icon;
    Ref<SceneObject> rewardContainerV2GO;
    Label rewardV2_ItemName1;
    Icon rewardV2_Icon1;
    Label rewardV2_ItemName2;
    Icon rewardV2_Icon2;
};

// The HUD's slots for the current level's star goals. Each list has one entry for each slot.
class UI_GoalContainer : public Component {
public:
    void Describe(Fields& fields) override;

    // That of the main panel; empty before there is one.
    static Ref<UI_GoalContainer> Current();

    int SlotCount() const { return engine::CountOf(GoalButtons_Empty); }
    bool ShowsGoals() const { return GoalButtons_Empty.at(0)->IsActive() || GoalButtons_Full.at(0)->IsActive(); }
    void FillSlot(int slot, const Goal& goal) const;
    void ShowCount(int slot, const Goal& goal) const;
    void HideSlot(int slot) const;

    void Goal1_InfoPanelToggle();
    void Goal2_InfoPanelToggle();
    void Goal3_InfoPanelToggle();
    void StarTallyTapped();
    void ClickEventGoalProgressBtn();

    Ref<engine::Image> goalBg;
    std::vector<Ref<SceneObject>> GoalButtons_Empty;
    std::vector<Ref<SceneObject>> GoalButtons_Full; // laid over the button once its goal is complete
    std::vector<Ref<SceneObject>> GoalStarNewLabels;
    std::vector<Ref<Component_GoalProgressPopup>> GoalProgressPopups;
    std::vector<Ref<engine::ParticleSystem>> uiParticles;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> icons;
    std::vector<Ref<engine::Text>> t_ItemNum;
    Ref<UI_GoalInfo> goalInfoPanel;
};

// Tells which object wins the level, and how many of it.
class Component_ToWinPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    // While it shows or fades in.
    bool IsShown() const;
    // The next showing reads the level again.
    void ResetInfo() { m_initialized = false; }
    Task<> TryInit();

private:
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnIcon_winObject;
    Ref<engine::Text> m_label_count;
    Ref<engine::Text> m_label_objectName;
    Ref<engine::Text> titleName;
    Ref<Component_NGUI_UITransition> m_transitioner;
    bool m_initialized = false;
};

// The same as a badge of the HUD. A tap on it opens the to-win panel beside it, and a second tap closes it.
class Component_ToWinStar : public Component {
public:
    void Describe(Fields& fields) override;

    void ClickToWinBtn();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void LateUpdate() override;
    // The count of the level's win objects on living land, or all of them once the level is won.
    static int CountDone(const LevelData& level);

    Ref<engine::Button> button;
    Ref<Component_Overlay_DrawnObjectIcon> itemParent;
    Ref<engine::Text> t_ItemNum;
    int m_shown = -1;
};

// Tells how many levels are still to be won before the camp opens.
class Component_ToUnlockCamp : public Component {
public:
    static constexpr int k_numLevelsToUnlockCamp = 6;
    static constexpr int k_numLevelsBeforeWhichDoNotShow = 2;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    Ref<SceneObject> m_container;
    Ref<engine::Text> m_label;
};
