#pragma once

#include "camp/elves_book/elves_book.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class ShopMenu_ItemDefinition;
enum class CurrencyID;

namespace Harrowick::Garden::ElvesBook {

class ElvesBookController;

// One breed's tab in the book's strip: focused, waiting to be chosen, or locked until the breed is discovered.
class ElvesBookTabView : public Component {
public:
    enum class State { Focused, Unfocused, Undiscovered };
    using TapCallback = std::function<void(Ref<ElvesBookTabView>, bool)>;

    void Describe(Fields& fields) override;

    void SetTabState(State value);
    State state() const { return m_state; }
    // "x3"
    void SetItemCount(int count);
    void SetElfPower(int power);
    // The breed's egg; none on a locked tab.
    Task<> SetIcon(std::string name);

    std::string BreedID;
    TapCallback tapCallback;
    RarityID rarityID = RarityID::NONE;
    Ref<SceneObject> mergeIndicator;
    Ref<engine::Text> t_BreedName;

private:
    void OnTap();
    void OnDestroyed() override { tapCallback = {}; }

    Ref<SceneObject> activeBg;
    Ref<SceneObject> inactiveContainer;
    Ref<SceneObject> undiscoveredContainer;
    Ref<SceneObject> newBadge; // left as the template has it
    Ref<SceneObject> dpContainer;
    Ref<Component_Overlay_DrawnObjectIcon> icon;
    Ref<engine::Text> t_DpAmount;
    Ref<engine::Text> t_ItemCount;
    std::string iconName;
    State m_state = State::Unfocused;
};

// One card: an egg or elf of the board, or, in front, the breed's egg for sale or a word on how to get it.
class ElvesBookItemView : public Component {
public:
    using Callback = std::function<void(Ref<ElvesBookItemView>)>;
    using BuyCallback = std::function<void(Shared<ShopMenu_ItemDefinition>)>;

    void Describe(Fields& fields) override;

    // Connects the buttons, once for the life of the object.
    void Init();
    void InitToNormal(uint64_t id, Callback info, Callback merge, Callback rename);
    void InitForFirstCard(bool isShop, Shared<ShopMenu_ItemDefinition> shopItem, BuyCallback buy);
    Task<> SetBuyInfo(CurrencyID currencyType, int cost);
    // Terms, which follow a change of language; an empty one hides its label.
    void SetGetWayInfo(const std::string& title, const std::string& way, const std::string& levelLow);
    Task<> SetIcon(std::string name, ElvesBookItem::Type type, bool isFirstCard);
    void SetTexts(const std::string& name, int level, int elfPower, int elfEnergy, int mergeCount);
    void SetLevelVisibility(bool isVisible);
    // Shows the merge button, or else the creature's figures.
    void SetMergeButtonVisibility(bool isVisible);
    void SetName(const std::string& name);
    void ShowPanelTween();

    void OnInfoClick();
    void OnMergeClick();
    void OnRenameClick();
    void OnBuyEggClick();

    uint64_t id() const { return m_id; }
    Ref<SceneObject> TweenRoot() const { return tweenRoot; }

    bool IsInit = false;
    RarityID breedRarity = RarityID::NONE;
    Callback infoCallback;
    Ref<SceneObject> btn_Rename;
    Ref<SceneObject> dragonInfo;
    Ref<Component_Overlay_DrawnObjectIcon> itemObjectRoot;

private:
    void OnDestroyed() override;
    Task<> LoadIcon(std::string name, bool isFirstCard);
    void SetBuyLabelColor();

    Ref<SceneObject> tweenRoot;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<engine::Text> t_Name, t_Level, t_DragonPower, t_DragonEnergy, t_Merge;
    Ref<engine::Button> btn_Merge;
    Ref<engine::Button> btn_Info;
    Ref<SceneObject> buyContainer;
    Ref<engine::Button> btn_BuyEgg;
    Ref<engine::Text> t_BuyEggCost;
    Ref<SceneObject> getEggContainer;
    Ref<engine::Text> t_GetEggTitleLabel, t_GetEggWayLabel, t_GetEggLevelLowLabel;
    Ref<Component_Overlay_DrawnObjectIcon> coinObjectRoot;
    Callback mergeCallback, renameCallback;
    Shared<ShopMenu_ItemDefinition> shopMenu_ItemDefinition;
    BuyCallback buyCallback;
    std::string iconName;
    bool _iconLoaded = false;
    uint64_t m_id = 0;
};

// The creature book: a strip of breed tabs over the cards of the chosen breed. Tabs and cards come from the pool and
// go back to it; a controller made for each opening fills them.
class ElvesBookView : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_ElvesBook";
    static constexpr auto UI_ElvesBook_TabPrefab = "UI_ElvesBook_Tab";
    static constexpr auto UI_ElvesBook_ItemPrefab = "UI_ElvesBook_Item";
    static constexpr int MAX_ITEM_COUNT = 50;
    static constexpr int kPoolLimit = 20;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    // --- What the controller fills ---

    // Reuses the views there are and takes the rest from the pool.
    Task<std::vector<Ref<ElvesBookTabView>>> InitTabs(int tabCount);
    // At most fifty; new ones play their entry.
    Task<std::vector<Ref<ElvesBookItemView>>> RefreshItems(int itemCount);
    Ref<ElvesBookTabView> SwitchTab(const Ref<ElvesBookTabView>& tabView);
    // 0 for a tab that is not there.
    int GetIndex(const Ref<ElvesBookTabView>& tab) const;
    Ref<ElvesBookTabView> GetTab(const std::string& breedId) const;
    void SetTitleState(int elfPower, int discovered);
    // The title, the tabs and the cards of the open breed are written again.
    void OnLanguageChanged() override;
    Task<> ShowCardTween(float delay);
    void OnCloseClick();

    std::vector<Ref<ElvesBookTabView>> tabs;
    std::vector<Ref<ElvesBookItemView>> items;
    Ref<ElvesBookTabView> activeTab;

private:
    void OnEnabled() override;
    void ClearTabs();
    void ClearItems();

    Ref<engine::CanvasGroup> topGroup;
    Ref<engine::Button> btn_Close;
    Ref<SceneObject> tabLayout;
    Ref<SceneObject> itemLayout;
    Ref<engine::Text> t_Title;
    Shared<ElvesBookController> _controller;
};

} // namespace Harrowick::Garden::ElvesBook
