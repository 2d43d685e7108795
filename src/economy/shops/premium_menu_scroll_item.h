#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "settings/text/wording.h"

class Component_Overlay_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
struct BundleItem;

// One card of the gem shop, for one catalogue row: its title, price, gems, bonus items, highlight and "DOUBLE" tip,
// and its sold-out, claim and ticked states. A tap buys the row, collects the monthly card's gems or, for a lifetime
// card, confirms it or opens the collection. Cards are pooled.
class Component_NGUI_PremiumMenuScrollItem : public Component {
public:
    using Pack = Shared<PremiumCurrencyPackDefinition>;

    // The card's number across the whole shop, which alternates the backgrounds; reset before each build.
    static inline int totalCardIndex = 0;

    void Describe(Fields& fields) override;

    void InitPanel();
    // Sets the card up for a row; ends once its icons are in.
    Task<> SetInfo(bool initcardIndex, Pack def, bool resetPayInfo);
    void SetInfo_PermanentCard(bool initcardIndex, Pack def, bool loading, bool resetPayInfo);
    void SetPriceAndProductName(const std::string& price, const std::string& productName);
    void SetSoldOutAndSpecialStateIfApplicable();
    void RefreshMonthlyCardSpecialInfo();
    // After a change of language: the store names its products in the new one once asked again.
    void AskTitleAgain();

    // Taps
    void Event_Pressed();
    void Event_BonusItem_1_Pressed() { BonusItemPressed(1); }
    void Event_BonusItem_2_Pressed() { BonusItemPressed(2); }
    void Event_BonusItem_3_Pressed() { BonusItemPressed(3); }
    void Event_BonusItem_4_Pressed() { BonusItemPressed(4); }
    void ShowInfoForBonusItem(const BundleItem& item);

    const Pack& Row() const { return m_packDefinition; }
    int CurrentIndex() const { return currentIndex; }

private:
    void BonusItemPressed(int slot);
    void TakeCardNumber(bool initcardIndex);
    void ShowGemAmount(Wording text);
    void AskPrice(bool productName);
    void ClaimMonthlyGems();
    // From the row's bundle items, or else its gifts; a lifetime card shows its gifts alone.
    void FillBonusSlots(std::vector<Task<>>& loads, bool giftsOnly = false);
    void PlaceParts(bool gemPack);

    Ref<SceneObject> tweenRoot;
    Ref<engine::CanvasGroup> m_canvasGroup;
    Ref<SceneObject> bg_1;
    Ref<SceneObject> bg_2;
    Ref<SceneObject> bg_Reward;
    Ref<SceneObject> buyRoot;
    Ref<engine::Button> btn_Buy;
    Ref<SceneObject> mainIconEffect;
    Ref<engine::Image> m_mainIcon;
    Ref<engine::Text> m_premiumCurrencyAmount;
    Ref<engine::Text> m_cost;
    Ref<SceneObject> gemCountGO;
    std::vector<Ref<engine::Text>> m_productName;
    Ref<SceneObject> bundlesGO;
    std::vector<Ref<SceneObject>> bundlesRootList;
    Ref<SceneObject> bannerGO;
    std::vector<Ref<engine::Text>> names;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcons;
    Ref<SceneObject> m_sizzleLabelObj;
    Ref<engine::Text> m_sizzleLabel;
    Ref<engine::Text> m_soldOut;
    Ref<SceneObject> CheckSprite;
    Pack m_packDefinition;
    Ref<SceneObject> doubleTipGO;
    Ref<engine::Text> lbl_doubleTip;
    Ref<SceneObject> chaimRoot;
    // Fills the monthly card's bonus strip, which holds no items, with what the card gives.
    Ref<SceneObject> monthlyCardPitch;
    Ref<engine::Text> txt_remain_claim;
    Ref<engine::Text> txt_total_claim;
    Ref<engine::Button> btn_claim;
    Ref<engine::Text> txt_claim;
    bool isPermanentCard = false;
    int currentIndex = 0;
    // Counts the set-ups, so that a price that comes back for an earlier row is dropped.
    int m_setUps = 0;
};
