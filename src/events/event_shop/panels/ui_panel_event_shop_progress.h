#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/event_shop/event_shop_config.h"
#include "ui/framework/ui_panel_base.h"

class PremiumCurrencyPackDefinition;

// A mark of the progress pass: the mission's count towards it, and its event coins once it is reached and the pass
// is owned.
class UI_EventShopProgress_Task : public Component {
public:
    void Describe(Fields& fields) override;

    void SetItem(const EventShopProgressTask& task, Ref<SceneObject> flyTarget, std::function<void()> onClaimedCB);
    void RefreshItem();
    void OnClaim();

    // A mission text with its target's name, plural and level and the count filled in.
    static std::string DoSubstitutions(std::string text, const std::string& targetPrefab, int count);

private:
    Ref<engine::Button> btn;
    Ref<SceneObject> gO_Bg1, gO_Bg2, rewardRoot, eventCoinTran, gO_Lock;
    Ref<engine::Text> t_Desc, t_Progress, t_Desc2, t_Points;
    Ref<engine::Slider> slider_Progress;
    EventShopProgressTask progressTask;
    Ref<SceneObject> targetTrans;
    std::function<void()> onClaimed;
};

// The progress pass: bought once, its marks pay event coins as the mission's count reaches them.
class UIPanel_EventShopProgress : public UIPanelBase {
public:
    UIPanel_EventShopProgress();

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> CreateProgressTask();
    void CleanProgressTask(bool destroy);
    void RefreshProgressTask();
    void RefreshEventCoin();
    void UpdateCountDown();
    void OnInfo();
    void OnBuyPass();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    // The pass is sold only in its days: the panel left open past their end no longer sells it.
    static bool PassOnSale();

    Ref<engine::Text> t_CountDown, t_Points, t_Title, t_Desc, t_Pass_Desc, t_Pass;
    Ref<engine::Button> btn_Pass;
    Ref<SceneObject> eventCoinTran;
    Ref<engine::ScrollView> scrollRect;

    std::vector<Ref<UI_EventShopProgress_Task>> cachedProgressTasksList;
    Shared<PremiumCurrencyPackDefinition> premiumCurrencyPackDef;
    std::string ui_ProgressTask;
};
