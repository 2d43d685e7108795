#pragma once

#include "data/definitions/category_id.h"
#include "economy/currency_id.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;

// The widgets and the state of a card of the item shops, laid out by its template; the cards give it behaviour.
class CommonShopCardItem : public Component {
public:
    static constexpr Color _greyColor{0.5157f, 0.4722f, 0.4070f, 1};
    // The outline of the card's texts over its purple backdrop, and over its grey one.
    static constexpr Color _labelEffetColor{0.4117f, 0.1176f, 0.6156f, 1};
    static constexpr Color _labelGreyEffectColor{0.2627f, 0.2627f, 0.2549f, 1};

    void Describe(Fields& fields) override;

protected:
    Ref<engine::CanvasGroup> m_canvasGroup;
    Ref<engine::Button> m_cardButton;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnShopItemIcon;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnCurrencyIcon;
    Ref<engine::Text> m_itemName;
    Ref<engine::Text> m_itemLevel;
    Ref<engine::Text> m_itemDesc;
    Ref<SceneObject> _purpleContainer;
    Ref<SceneObject> _grayContainer;
    Ref<SceneObject> _buyContainerGO;
    Ref<SceneObject> _soldOutLabelGO;
    Ref<engine::Text> m_cost;
    Ref<engine::Text> m_unlockStarCount;
    Ref<engine::Text> m_unlockText;
    Ref<engine::Text> _tapToUnlock;
    Ref<engine::Text> _quantityLeftLabel;
    Ref<engine::Text> label_Free;

    int CurrentCost = 0;
    Ref<DrawnObject> m_itemDrawnObject;
    bool _purchaseInProgress = false;
};

// What the cards of the item shops share: an object for sale with its name, level and description, a price in a
// currency, and the states of a star unlock. Each shop's card decides when to show which; the purchase's common steps
// (confirming a gem price, placing the object near the middle of the screen, telling the goals) are here.
class ShopCard : public CommonShopCardItem {
public:
    // A locked icon is drawn in this tint over grey.
    static constexpr Color _greyColor{0.6666f, 0.6666f, 0.6666f, 1};
    static constexpr float kParticleDepthPush = 0.5f;

    // The card's only listener is its press; it fades in.
    void InitPanel();
    int Cost() const { return CurrentCost; }

    // --- The cards of a menu are pooled by their template's name ---

    // The first of the cards set aside, moved under the grid; null when none is left.
    template <class CardT>
    static Ref<CardT> TakeSetAside(std::vector<Ref<CardT>>& setAside, const Ref<SceneObject>& grid);
    // A card from the pool under the grid, named for its template; null when none could be made.
    template <class CardT>
    static Task<Ref<CardT>> SpawnCard(std::string key, Ref<SceneObject> grid);
    template <class CardT>
    static void ReturnToPool(std::vector<Ref<CardT>>& cards, const std::string& key, int poolLimit);

protected:
    static Task<Ref<SceneObject>> SpawnCardObject(std::string key, Ref<SceneObject> grid);
    static void ReturnCardObject(const std::string& key, const Ref<SceneObject>& object, int poolLimit);

    enum class Backdrop { Purple, Grey };

    virtual void Event_Pressed() = 0;
    virtual void TryConfirmPurchase() = 0;
    virtual Task<> CompletePurchase() = 0;

    // Buys at the price shown: gems after a confirmation, any other currency at once. Short of gems, the wallet
    // offers more; short of anything else, nothing happens.
    void BuyOrTip(CurrencyID currency);
    // A card that is ready unlocks for good on its press, with the sounds of an unlock; nothing is bought.
    void ActivateUnlock(const std::string& saveId, const Shared<engine::AudioClip>& fanfare);
    virtual Task<> Refresh(bool force) = 0;

    // --- Display ---

    void WriteObjectTexts(const MatchObjectDefinition& object);
    void ShowBackdrop(Backdrop backdrop);
    // The buy container or the sold-out label.
    void ShowBuyable(bool buyable);
    void ShowStars(bool shown, int starsToUnlock);
    // A pulsing invitation, or nothing.
    void ShowTapToUnlock(bool shown);
    void WritePrice(int cost);
    // White when it can be paid or is in gems, which can always be bought; else the wallet's warning colour.
    void ColourPrice(CurrencyID currency);
    Task<> DrawCurrencyIcon(CurrencyID currency);
    // Draws the object anchored to the bottom, greyed with its particles off when asked.
    Task<> DrawObjectIcon(Shared<MatchObjectDefinition> object, bool grey);
    // Whether the icon drawn now was greyed.
    bool IconIsGrey() const;
    void ClearIcon();

    // --- Buying ---

    // Asks to agree to a gem price. The action runs on confirming; `cancelled` whenever the popup closes.
    void AskToConfirm(const Shared<MatchObjectDefinition>& object, CurrencyID currency, UIAction confirmed,
                      UIAction cancelled) const;
    // On the free cell nearest the middle of the screen, or in a loot orb when the board has no room and orbs are
    // allowed. Null when nothing could be made.
    static Task<Ref<DrawnObject>> PlaceNearScreenCentre(std::string name, bool allowLootOrb);
    // "+NAME!" beside it, the shop's sound, and the camera along.
    static Task<> Celebrate(Ref<DrawnObject> bought, std::string text);
    // The history and the daily goal; then the first of the categories that `result` has, for the shop tasks.
    static void ReportShopping(const MatchObjectDefinition& object, const MatchObjectDefinition* result,
                               std::initializer_list<CategoryID> categories);
};

template <class CardT>
Ref<CardT> ShopCard::TakeSetAside(std::vector<Ref<CardT>>& setAside, const Ref<SceneObject>& grid) {
    while (!setAside.empty()) {
        const Ref<CardT> card = setAside.front();
        setAside.erase(setAside.begin());
        if (!card)
            continue;
        card->Object()->SetParent(grid, false);
        return card;
    }
    return nullptr;
}

template <class CardT>
Task<Ref<CardT>> ShopCard::SpawnCard(std::string key, Ref<SceneObject> grid) {
    const Ref<SceneObject> object = co_await SpawnCardObject(key, grid);
    co_return object ? object->GetComponent<CardT>() : nullptr;
}

template <class CardT>
void ShopCard::ReturnToPool(std::vector<Ref<CardT>>& cards, const std::string& key, int poolLimit) {
    for (const Ref<CardT>& card : cards) {
        if (card)
            ReturnCardObject(key, card->Object(), poolLimit);
    }
    cards.clear();
}
