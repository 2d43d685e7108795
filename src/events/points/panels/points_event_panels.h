#pragma once

#include "engine/canvas/ui.h"
#include "events/points/panels/ui_activity_item.h"
#include "ui/framework/ui_panel_base.h"

#include <vector>

class Component_Overlay_DrawnObjectIcon;
class PointsActivity;
class PremiumCurrencyPackDefinition;
class UI_Activity_Item;
class UI_GiftReward_Item;
struct PointsReward;

// What tells the panels of one points event from another's.
struct PointsEventLook {
    PointsActivity& (*event)();
    const char* goldPassSaveID;
    const char* goldPassPayID;   // the store's id, as text
    float goldPassPrice;         // US dollars
    const char* ticketPanel;     // the celebration after buying the pass
    bool chainBackground;        // rewards of the final reward's chain get the event's background
    bool halfTweens;             // the panels rise from below rather than pop up
    const char* endBuySaveID;    // the last chance's offer
    const char* passOwnedPayID;  // the last chance's offer with the pass owned; null for an event with one offer
    const char* unfinishedPayID; // and without it, with tiers left; the gold pass's own id when all were reached
    const char* leftoversBecome; // what the event's objects left on the board turn into as its results close; or null
};

enum class PointsEventKind { GrapeHarvest, MergeRush, Mushroom };

// The shared base of the panels: the event they show, which the template names, and the tweens of its look.
class PointsEventPanel : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    float ShowTween() override;
    Routine HideTween() override;

protected:
    void SetEvent(PointsEventKind event) { m_event = event; }
    const PointsEventLook& Look() const;
    PointsActivity& Event() const { return Look().event(); }

private:
    PointsEventKind m_event = PointsEventKind::GrapeHarvest;
};

// A points event's reward track while it runs: the time left, the points inside the tier, a slider over all tiers,
// one slot per tier and the gold pass for sale.
class UIPanel_PointsEvent : public PointsEventPanel {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    // The full refresh, after every claim tap and once the pass was bought.
    Task<> SetMiddleInfo();
    void ClickBuyGoldPassBtn();
    void ClickShowMission();
    void ClickTutorPanel();

protected:
    void Update() override;
    void OnEnabled() override { timer = 1; }
    void OnLanguageChanged() override;

private:
    Task<> SetItem();
    // What the middle shows of the run now. Its config must be there.
    TrackMiddle Middle();
    void Claim(bool isFree, int index);

    RewardTrackParts track;
    Shared<PremiumCurrencyPackDefinition> premiumCurrency;
    float timer = 1; // seconds towards the next count-down
};

// Explains the gold pass and pictures the free rewards of the tiers, the last tier first.
class UIPanel_PointsEvent_Help : public PointsEventPanel {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    Ref<engine::Text> t_goldPassTitle, t_goldPassGuide;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
};

// Shown once when a run has started: its name, what it is about, its prize and the time left. Showing it marks the
// intro seen; every way out leads to the main panel.
class UIPanel_PointsEvent_Preview : public PointsEventPanel {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void HideUI();
    void UpdateSecond();

private:
    Ref<engine::Text> tmp_Title, tmp_Desc, tmp_CountDown;
    Ref<engine::Button> btn_Enter, btn_Close;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
};

// After a run with rewards left: lists them and sells them as one pack. Closing it, bought or not, ends the run.
class UIPanel_PointsEvent_ShowLast : public PointsEventPanel {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void BuyItem();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    void ChooseOffer(const std::vector<Shared<class RewardItem>>& rewards, bool allReached);
    void RefreshUI();

    Ref<SceneObject> content;
    std::string itemPrefab = "UI_GiftReward_Item"; // the template of a reward's row
    Ref<engine::Button> btn_Buy, btn_close;
    Ref<engine::Text> tmp_Buy, tmp_title, tmp_desc;
    Shared<PremiumCurrencyPackDefinition> premiumCurrencyPackDefinition;
};

// Each event's own panels: the shared ones above, showing that event.
template <class Panel, PointsEventKind Kind>
class PointsEventPanelOf : public Panel {
public:
    PointsEventPanelOf() { this->SetEvent(Kind); }
};

class UIPanel_GrapeHarvest final : public PointsEventPanelOf<UIPanel_PointsEvent, PointsEventKind::GrapeHarvest> {};
class UIPanel_MergeRush final : public PointsEventPanelOf<UIPanel_PointsEvent, PointsEventKind::MergeRush> {};
class UIPanel_Mushroom final : public PointsEventPanelOf<UIPanel_PointsEvent, PointsEventKind::Mushroom> {};

class UIPanel_GrapeHarvest_Help final
    : public PointsEventPanelOf<UIPanel_PointsEvent_Help, PointsEventKind::GrapeHarvest> {};
class UIPanel_MergeRush_Help final : public PointsEventPanelOf<UIPanel_PointsEvent_Help, PointsEventKind::MergeRush> {};
class UIPanel_Mushroom_Help final : public PointsEventPanelOf<UIPanel_PointsEvent_Help, PointsEventKind::Mushroom> {};

class UIPanel_GrapeHarvest_Preview final
    : public PointsEventPanelOf<UIPanel_PointsEvent_Preview, PointsEventKind::GrapeHarvest> {};
class UIPanel_MergeRush_Preview final
    : public PointsEventPanelOf<UIPanel_PointsEvent_Preview, PointsEventKind::MergeRush> {};
class UIPanel_Mushroom_Preview final
    : public PointsEventPanelOf<UIPanel_PointsEvent_Preview, PointsEventKind::Mushroom> {};

class UIPanel_GrapeHarvest_ShowLast final
    : public PointsEventPanelOf<UIPanel_PointsEvent_ShowLast, PointsEventKind::GrapeHarvest> {};
class UIPanel_MergeRush_ShowLast final
    : public PointsEventPanelOf<UIPanel_PointsEvent_ShowLast, PointsEventKind::MergeRush> {};
class UIPanel_Mushroom_ShowLast final
    : public PointsEventPanelOf<UIPanel_PointsEvent_ShowLast, PointsEventKind::Mushroom> {};
