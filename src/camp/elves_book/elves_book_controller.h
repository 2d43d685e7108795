#pragma once

#include "camp/elves_book/elves_book.h"
#include "camp/elves_book/elves_book_views.h"

class ShopMenu_ItemDefinition;

namespace Harrowick::Garden::ElvesBook {

// The logic of one opening of the creature book: it builds the book from the record and the board, picks the tab to
// open, fills the tabs and cards, marks breeds seen, and follows the board while the panel is open. The actions on
// the cards merge, rename, inform and buy.
class ElvesBookController : public engine::SharedObject {
public:
    // Loads the record, writing the first one for a player who has none, and builds the book.
    explicit ElvesBookController(Ref<ElvesBookView> view);

    // --- Opening ---

    Task<> initElvesBookController();
    Task<> Show();
    void ActiveEvent();
    void DiableEvent();
    // The tab to open: the tutorial's breed, then one where cards can merge, then the last one used.
    Ref<ElvesBookTabView> GetDefaultActiveTab() const;

    // --- Filling the views ---

    Task<> OnSwitchTab(Ref<ElvesBookTabView> tab, bool forceSwitch);
    Task<> DoSwitchTab(Ref<ElvesBookTabView> tabView, bool force);
    Task<> UpdateItemViews(std::vector<Shared<ElvesBookItem>> cards, std::vector<Ref<ElvesBookItemView>> views,
                           std::string elfBreedID);
    Task<> CreateFirstCardItem(Ref<ElvesBookItemView> buyEggItemView, std::string breedID);
    Task<> UpdateTabViews(std::vector<Ref<ElvesBookTabView>> tabViews, std::vector<Shared<ElvesBookTab>> breeds);
    Task<> RefreshCurrentTabItem();
    // Writes the title, the tabs and the cards again, as the language changed.
    Task<> RefreshWords();
    // The egg's offer in the egg shop, when it may be shown.
    static bool IsShowBuyEggCard(const Shared<MatchObjectDefinition>& def, Shared<ShopMenu_ItemDefinition>& eggShopDef);
    // With the setting to prefer fives on, only a five will do.
    bool CanMerge(const ElvesBookItem& item) const;

    // --- The record ---

    void PersistDragonBook() const;
    // Seen: the breeds already discovered on the way; discovered: those on the board now.
    static Shared<SaveData_ElvesBook> PersistDragonBookFirstTime();

    // --- The board while it is open ---

    void OnObjSpawn(const Ref<DrawnObject>& obj);
    void OnObjBecomeAlive(const Ref<DrawnObject>& obj) { OnObjSpawn(obj); }
    void OnObjDestroy(const Ref<DrawnObject>& obj);
    void OnMergeStart(const Ref<DrawnObject>& obj);

    // --- Card actions ---

    void OnInfo(Ref<ElvesBookItemView> itemView);
    void OnBuyEggInfo(Ref<ElvesBookItemView> itemView);
    void OnRename(Ref<ElvesBookItemView> itemView);
    void OnMerge(Ref<ElvesBookItemView> itemView);
    Task<> MergeConfirmed(Shared<ElvesBookItem> data);
    void OnBuyEgg(Shared<ShopMenu_ItemDefinition> itemDefinition);
    void TryConfirmPurchase();
    void EventCompletePurchase() { CompletePurchase(); }
    void ResetPurchaseInProgressFlag() { _purchaseInProgress = false; }
    Task<> CompletePurchase();

    ElvesBook& Book() { return *book; }
    Ref<ElvesBookView> View() const { return view; }
    void ClearView() { view = nullptr; }
    bool PurchaseInProgress() const { return _purchaseInProgress; }

    // The tab last switched to, while the game runs; -2 before any.
    static inline int activeTabIndex = -2;

private:
    void OnTabTapped(Ref<ElvesBookTabView> tab, bool force);
    bool CanAnyMerge(const std::string& breedId) const;
    bool IsSelectable(const Ref<ElvesBookTabView>& tab) const;
    void ShowInfoDialog(const Ref<DrawnObject>& obj, std::string_view levelClose) const;

    std::unique_ptr<ElvesBook> book;
    Ref<ElvesBookView> view;
    bool _purchaseInProgress = false;
    Shared<ShopMenu_ItemDefinition> m_itemDefinition;
};

} // namespace Harrowick::Garden::ElvesBook
