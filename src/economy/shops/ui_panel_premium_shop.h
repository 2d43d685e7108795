#pragma once

#include "engine/canvas/ui.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_base.h"

#include <deque>

class Component_NGUI_PremiumMenuScrollItem;
class PremiumCurrencyPackDefinition;
namespace Qelm::Purchase {
struct BillingPriceInfo;
}

// The gem shop's panel data: "UIPanel_PremiumShop" on the popup layer, without the generic opening sound.
class UIPanelData_PremiumShop : public UIPanelDataBase {
public:
    UIPanelData_PremiumShop() : UIPanelDataBase("UIPanel_PremiumShop", UIShowLayer::Popup) {
        playShowAudioEffect = false;
    }
};

// The gem shop: one scrolling list of cards in four sections, the monthly card, the daily packs, the packs and the gem
// packs. It is opened only through PremiumShopSystem::ShowPanel.
class UIPanel_PremiumShop : public UIPanelBase {
public:
    // Key of every card in the pool of list rows.
    static constexpr const char* CardPoolKey = "UI_PremiumShop_Common";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void OnLanguageChanged() override;
    float ShowTween() override { return ShowTween_HalfUI(); }
    Routine HideTween() override { return HideTween_HalfUI(); }

    // Building the list, section by section
    Task<> RefreshUI();
    Task<> RefreshAllMenuItems();
    Task<> RefreshMonthlyCard(std::vector<Shared<PremiumCurrencyPackDefinition>> list);
    void CleanAllUIItems(bool destroy);

    // The cards of each section, in the order built.
    using Cards = std::vector<Ref<Component_NGUI_PremiumMenuScrollItem>>;
    const Cards& MonthlyCards() const { return monthlyCardItemList; }
    const Cards& DailyCards() const { return dailyCardItemList; }
    const Cards& PackCards() const { return packCardItemList; }
    const Cards& DiamondCards() const { return diamondCardItemList; }

private:
    using Packs = std::vector<Shared<PremiumCurrencyPackDefinition>>;

    void RowsToShow(pictures_ahead::Rows& rows) override;
    Task<> CreateCard_ByPos(Packs daily, Packs monthly, Packs pack, Packs diamond);
    // Asks the pool for that many more cards, to be taken in turn by the sections.
    void AskForCards(size_t count);
    // Each section's cards in the order of its list; the daily cards take the player's own packs. Each ends once its
    // cards stand in the list, leaving what they still wait for, their icons, in `m_filling`.
    Task<> CreateMonthlyAreaCard(Packs list);
    Task<> CreateDailyCard(Packs list);
    Task<> CreatePackAreaCard(Packs list);
    Task<> CreateDiamondAreaCard(Packs list);
    enum class Section { Monthly, Daily, Pack, Diamond };
    Cards& CardsOf(Section section);
    Task<> CreateSection(Packs list, Section section);
    Task<> SetDailyCardInfo(Ref<Component_NGUI_PremiumMenuScrollItem> card, int index,
                            Shared<PremiumCurrencyPackDefinition> row, bool resetPayInfo);
    void MarketPaymentCB_DailyCard1(const Qelm::Purchase::BillingPriceInfo& info);
    void MarketPaymentCB_DailyCard2(const Qelm::Purchase::BillingPriceInfo& info);
    void ClickCloseBtn();

    Ref<engine::Button> closeBtn;
    Ref<engine::ScrollView> mainScrollView;
    Cards monthlyCardItemList;
    Cards dailyCardItemList;
    Cards packCardItemList;
    Cards diamondCardItemList;
    bool isJustInStack = false;
    bool showMusic = true;
    int _dailyCard1PayID = 0;
    int _dailyCard2PayID = 0;
    // The cards of the build under way that are still to be taken from the pool, and those still filling in.
    using AskedCards = std::deque<Task<Ref<SceneObject>>>;
    Shared<AskedCards> m_asked = MakeShared<AskedCards>();
    std::vector<Task<>> m_filling;
};

// A gem shortcut on the gardens' map, for players with 30 stars from the levels. Its icon is a gem pack's picture, as
// the gem shop's cards show them.
class Component_NGUI_WorldPremiumShortcut : public Component {
public:
    static constexpr int k_LEVEL_STARS_TO_UNLOCK = 30;

    void Describe(Fields& fields) override;
    void Event_Tapped();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Ref<engine::Image> m_mainIcon;
};

// One line of a gem pack, with its price and an icon by its size.
class UI_PayID_Item : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPackInfo(Shared<PremiumCurrencyPackDefinition> packDef);
    // Shows exactly one of the five icons: below 100 gems, below 300, below 1,000, below 3,000, and from 3,000.
    void ResetIcon(int numberofgems);
    void SetPriceInfo(const std::string& price, const std::string& desc);
    void OnClickBuyBtn();

private:
    std::vector<Ref<SceneObject>> iconGOs;
    Ref<engine::Text> label_Desc;
    Ref<engine::Text> label_cost;
    Shared<PremiumCurrencyPackDefinition> packDef;
};
