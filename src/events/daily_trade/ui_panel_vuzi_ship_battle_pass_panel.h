#pragma once

#include "engine/canvas/ui.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "ui/framework/ui_panel_base.h"

namespace engine {
class RigGraphic;
}
namespace Qelm::Purchase {
struct BillingPriceInfo;
}
class Component_Overlay_DrawnObjectIcon;
namespace Harrowick::Garden {
class DailyQuestManager;
}

// One reward of the trade pass's rows: its picture, its count, and whether it is locked or already paid.
class VuziShipBattlePassSlot : public Component {
public:
    void Describe(Fields& fields) override;

    // `isBlend`: paid already; `isLock`: waits for the pass to be bought.
    Task<> SetInfo(std::string name, int count, bool isBlend, bool isLock);
    void SetCompleted();

    Ref<engine::Text> countLabel;
    Ref<SceneObject> lockObj; // may be missing
    Ref<SceneObject> okObj;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Button> iconButton;
};

// The number of a slot along the pass, green once reached.
class UIPanel_LeagueBattlePassLevelSlot : public Component {
public:
    void Describe(Fields& fields) override;

    void SetInfo(const std::string& text);
    void SetLockStatus(bool isGreen);

    Ref<engine::Text> label;
    Ref<engine::Image> greenSprites;
    Ref<engine::Image> greySprites;
};

// The trading ship's pass: the request of the moment and its delivery, the exchange, the purchase of the pass, and
// the 14 slots with their free and gold rewards. When a pass ends unfinished it opens once in its end state, where the
// finished pass's remaining slots are sold one by one for gems.
class UIPanel_VuziShipBattlePassPanel : public UIPanelBase {
public:
    using Pass = VuziShipBattlePassManager;
    using PassData = VuziShipBattlePassManager::VuziShipBattlePassData;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Redraws the whole panel from the pass.
    Task<> OnRefresh();
    // After a cooldown or an exchange: the exchange is allowed again.
    Task<> ForceRefresh();

    void Close();
    void ExchangeEvent();
    void PayEvent();
    void Pay_LastEvent();
    void MarketPaymentCB_Pass(const Qelm::Purchase::BillingPriceInfo& info);

    // The progress bar along the slots: `unlocked` slots reached and the current item `delivered` as a share.
    static float LevelProgress(int unlocked, float delivered);
    // The slot that the end state sells next; none when every slot is handled.
    bool HasSlotToBuy() const;
    // Builds the templates of the icons that the slots of `shown` make, and reads their pictures, a few a frame from
    // the next, while the panel that is to show them is being made, where the frame that showed it did all of that.
    static void ReadSlotIconsAhead(const PassData& shown);

    // What is shown, for the play scripts and the tests.
    bool IsEndState() const { return isEndState; }
    int NowIndex() const { return nowIndex; }

private:
    void Update() override;
    void ChooseShownPass();
    Task<> ShowItem();
    Task<> ShowSlots(int reached);
    void ShowEndState();
    void ShowExchangeLabel();
    void ShowDelivery(int delivered, int requested);
    void OnSlotsHandled();
    // Writes the time `left` on `label` when its text differs from `last`, the text last written there.
    static void WriteCountdown(const Ref<engine::Text>& label, engine::TimeSpan left, std::string& last);
    static Shared<Harrowick::Garden::DailyQuestManager> Quests();

    Ref<engine::RigGraphic> anim_npc;
    Ref<engine::Text> lbl_title, lbl_tip1, lbl_tip2, lbl_leftdownTime;
    Ref<engine::Button> clostBtn;
    Ref<Component_Overlay_DrawnObjectIcon> icon;
    Ref<engine::Button> btn_ShowItem;
    Ref<engine::Button> exchangeBtn;
    Ref<engine::Text> lbl_exchange;
    Ref<engine::Button> payBtn;
    Ref<engine::Text> lbl_pay;
    Ref<engine::Button> pay_lastBtn;
    Ref<engine::Text> lbl_last_pay;
    Ref<engine::Slider> levelSlider;
    Ref<engine::Slider> slider;
    Ref<engine::Text> lbl_slider;
    std::vector<Ref<UIPanel_LeagueBattlePassLevelSlot>> levelsUISprites;
    std::vector<Ref<VuziShipBattlePassSlot>> upUIItems;
    std::vector<Ref<VuziShipBattlePassSlot>> downpUIItems;

    float timer = 1;
    bool isColseByNoGems = false;
    bool isColding = false;
    bool isAllFinish = false;
    PassData nowData;
    bool isEndState = false;
    int nowIndex = 0; // end state: the next slot to buy; 14 when none is left
    bool isallow = false;
    // The countdowns as last written, so that a label is written again only when its text changes.
    std::string _lastLeftDownTime, _lastExchangeTime;
};
