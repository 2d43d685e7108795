#pragma once

#include "settings/text/wording.h"

#include "engine/canvas/ui.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>

class PremiumCurrencyPackDefinition;

// The monthly card's popup: it sells the 30-day card and, once it is owned, shows its days and collects today's gems.
class UIPanel_MonthlyCard : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void RefreshMonthlyCardSpecialInfo();
    // What the card of that catalogue row pays: its gems at once, and as many every day of its days. The gem shop's
    // card says it too.
    static Wording Pitch(const PremiumCurrencyPackDefinition& row);

private:
    void Collect();
    void Buy();

    Ref<engine::Button> closeBtn;
    Ref<engine::Text> claimTip;
    Ref<engine::Text> daysUsedText;
    Ref<engine::Text> daysMissedText;
    Ref<engine::Text> daysLeftText;
    Ref<engine::Button> btn_claim;
    Ref<engine::Text> claimBtnText;
    Ref<SceneObject> backgroundRect;
    Ref<SceneObject> purchasedPanel;
    Ref<SceneObject> disaccountFlag;
};

// The collection popup's data. `needLoading` is true from the camp fountain; the panel does not read it.
class UIPanelData_CollectedGems : public UIPanelDataBase {
public:
    explicit UIPanelData_CollectedGems(bool loading)
        : UIPanelDataBase("UIPanel_CollectedGems", UIShowLayer::Popup), needLoading(loading) {}
    bool needLoading;
};

// One row of the collection popup: a card, its two tips, its daily gems, and a buy or a collect button.
class UI_CollectedGems_Item : public Component {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;

    void SetCardInfo(Wording cardName, Wording tip1, Wording tip2, bool isBuy, bool isCollectedToday, int count,
                     Action buyCB, Action collectedCB, bool loading);
    void OnClickBuyBtn();
    void OnClickCollectedBtn();

    const std::string& CountText() const;

private:
    Ref<engine::Text> label_cardName;
    Ref<engine::Text> label_tip1;
    Ref<engine::Text> label_tip2;
    Ref<engine::Text> label_GemsCount;
    Ref<SceneObject> drawnObjectContainer;
    Ref<engine::Button> collectedBtnGO;
    Ref<engine::Button> buyBtnGO;
    Ref<SceneObject> collectedBtn_LabelGO;
    Ref<SceneObject> collectedBtn_CheckIconGO;
    Action collectedAction;
    Action buyAction;
};

// The gem collection popup: one row for each lifetime card, and the monthly card's in the third.
class UIPanel_CollectedGems : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    // Refreshes the monthly row; used while the popup is open.
    void OnShowBegin();
    void RefreshMonthlyCard();
    void RefreshPremiumCard();
    void ResetPremiumShopCardUIToLoading();

private:
    Ref<engine::Text> txt_Title;
    Ref<engine::Button> btn_Close;
    std::vector<Ref<UI_CollectedGems_Item>> collectedGems_Items;
};
