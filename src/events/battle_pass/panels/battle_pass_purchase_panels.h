#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <vector>

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class PremiumCurrencyPackDefinition;
class UI_BattlePass_CreditShopItem;
namespace Qelm::Purchase {
struct BillingPriceInfo;
}

// The gold pass in two grades, both bought at the store: the gold pass, and the white-gold one that also gives 500
// steps and makes each step worth a quarter more.
class UIPanel_BattlePassPurchase : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePassPurchase";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void SetActiveGoldPassInfo(bool isBuy);
    Task<> RefreshUI();
    void ClickActiveGoldPassBtn();
    void ClickActiveWhiteGoldPass();

protected:
    void Update() override;

private:
    Ref<engine::Button> activeGoldPassBtn, activeWhiteGoldPassBtn, closeBtn;
    Ref<engine::Text> activeGoldBtnLabel, activeWhiteGoldBtnLabel;
    Ref<SceneObject> uiEffect_activeGoldBtn, uiEffect_activeWhiteGoldBtn;
    Ref<engine::Text> goldPassPurchaseTitleText, maxEnergyLabelText, goldPassNameText, whiteGoldPassDescText;
    Ref<Component_Overlay_DrawnObjectIcon> monsterContainer;
};

// A plainer offer of the gold pass, with the season's first and last gold rewards. Only its lower offer sells, and
// only while five days or more of the season are left.
class UIPanel_PremiumBattlePass : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_PremiumBattlePass";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void OnRefresh();
    void RefreshPremiumGoldPass();
    void RefreshBtnState();
    void MarketPaymentCB_BottomPass(const Qelm::Purchase::BillingPriceInfo& info);
    void MarketPaymentCB_TopPass(const Qelm::Purchase::BillingPriceInfo& info);
    void OnBtnNormalBattlePassClicked();
    void OnBtnPremiumBattlePassClicked();
    // The season has five days or less left, when the lower offer no longer sells.
    static bool SalesClosed();

private:
    void DestroyIcons();

    Ref<engine::Button> btn_Close, btn_Top_Buy, btn_Bottom_Buy;
    Ref<engine::Text> lbl_Top_Buy, lbl_Bottom_Buy;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_Top1, drawnObjectIcon_Bottom1;
    bool isGetPrice_Bottom = false;
    Ref<DrawnObject> top_Icon1, bottom_Icon1;
};

// After a month that ended with levels not reached: their rewards as one store pack at the gold pass's price.
// Closing it, bought or not, resets the pass for the new month.
class UIPanel_BattlePassEndBuy : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePassEndBuy";
    static constexpr auto kSaveID = "BattlePassEndBuy";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Lays out the rewards, a few a frame.
    Task<> RefreshUI();
    void BuyItem();

    // The pack of the rewards not reached, each with its own count; null when there are none.
    static Shared<PremiumCurrencyPackDefinition> MakeOffer();

private:
    Ref<SceneObject> content;
    std::string itemPrefab;
    Ref<engine::Button> btn_Buy, btn_close;
    Ref<engine::Text> tmp_Buy, tmp_desc;
    Shared<PremiumCurrencyPackDefinition> premiumCurrencyPackDefinition;
};

// Sells task steps of the pass for gems or at the store, as "battlepass_shop" lists them.
class UIPanel_BattlePassCreditShop : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePassCreditShop";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    void RefreshUI();
    // Closes the shop, then adds the steps.
    // As the panel goes, with `gems` taken for them.
    void AddBattlePassPoints(int num, int gems = 0);
    // Steps do something only while a level is left to pass.
    static bool SellsSteps();
    // The store's own pack of steps, which its delivery adds, so that they arrive even when the shop is gone by then.
    static constexpr auto kStepsPack = "battlepass_steps";
    // The steps of the "pay" slot that sells this pay id; 0 when none does.
    static int StepsSoldFor(int payID);

protected:
    void Update() override;

private:
    void BuyForMoney(int payID, int num);
    void BuyForGems(int price, int num);

    Ref<engine::Text> titleText, descText;
    std::vector<Ref<UI_BattlePass_CreditShopItem>> _creditShopItems;
    Ref<SceneObject> soldOut;
};
