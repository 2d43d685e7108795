#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "engine/values/json.h"
#include "events/cards/collect_card_definitions.h"

#include <functional>

class Component_Overlay_DrawnObjectIcon;
class UIPanelBase;

// One offer of the card shop: a pack and gems for credits.
struct CardShopItem {
    std::string Pack;
    int Gems = 0;
    int Cost = 0;

    static CardShopItem FromJson(const engine::Json& json);
};

// A group's tile on the album overview: its picture, name and progress, and a mark while it holds new cards.
class Item_CardGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void InitCardGroup(const CardGroupData& group);
    void RefreshCardGroup();
    void RefreshRedPoint();
    void OpenCardPanelClick();

protected:
    void OnDestroyed() override;

private:
    Ref<engine::Button> btn_OpenCardPanel;
    Ref<engine::Image> img_GroupCard;
    Ref<engine::Text> t_GroupName, t_Complete, t_CollectProgress;
    Ref<engine::Slider> slider_CollectProgress;
    Ref<SceneObject> redPoint;

    std::optional<CardGroupData> groupData;
    std::string spriteName;
    engine::AssetHandle m_picture;
};

// A row of the card shop.
class Item_CardShopItem : public Component {
public:
    void Describe(Fields& fields) override;
    Task<> RefreshItem(CardShopItem item, std::function<void(const CardShopItem&)> buyAction);

private:
    Ref<Component_Overlay_DrawnObjectIcon> drawObjectIcon1, drawObjectIcon2;
    Ref<engine::Text> drawObjectIcon1NumText, drawObjectIcon2NumText, buyCoinText;
    Ref<engine::Button> buyCoinButton;

    // The offer that the button buys; the button is wired once, however often the row is refreshed.
    std::optional<CardShopItem> m_item;
    std::function<void(const CardShopItem&)> m_buyAction;
    bool m_wired = false;
};

// A card of the album page: its face once owned, else its empty place, with its stars and name.
class Item_CollectCard : public Component {
public:
    void Describe(Fields& fields) override;
    void InitCard(const CollectCardDefinition& card);
    void RefreshCard(const std::function<void()>& cardActiveCB);
    void RefreshIsNew();
    void ShowCardInfoClick();
    static void SetSprite(const Ref<engine::Image>& img, const Shared<engine::Picture>& sprite);

protected:
    void OnDestroyed() override;

private:
    Ref<engine::Button> btn_ShowInfo;
    Ref<SceneObject> inactiveBg, inactiveBg_Commom, inactiveBg_Gold, activeBg, activeBg_Commom, activeBg_Gold;
    Ref<engine::Image> normal_img_Card, gold_img_Card;
    std::vector<Ref<SceneObject>> activeStars, InActiveStars_Common, InActiveStars_Gold;
    Ref<engine::Text> t_CardName, t_ExcessiveCardNum;
    Ref<SceneObject> newCardTag;

    std::optional<CollectCardDefinition> cardData;
    Ref<engine::Image> usedImageCard;
    engine::AssetHandle m_picture;
    // A page turn refreshes the same cards: the tap is wired once, so that one tap opens one view.
    bool m_infoWired = false;
};

// The compact card of packs, completions and the card view. It shows the card's face whether owned or not.
class Item_CollectCard_Simple : public Component {
public:
    void Describe(Fields& fields) override;
    Task<> InitCard(CollectCardDefinition card);
    Task<> InitAndRefreshCard(CollectCardDefinition card);
    void RefreshCard(const std::function<void()>& cardActiveCB, bool hideStars = false);
    // The card gives way to the credits that a copy is worth.
    void SwitchToCardCredit(int credits);
    void RefreshIsNew();
    void ShowCardInfoClick();

protected:
    void OnDestroyed() override;

private:
    Ref<SceneObject> activeBg_Commom, activeBg_Gold;
    Ref<engine::Image> normal_img_Card, gold_img_Card;
    std::vector<Ref<SceneObject>> activeStars_Common, activeStars_Gold;
    Ref<engine::Text> t_CardName;
    Ref<SceneObject> newCardTag, cardRoot, creditRoot;
    Ref<engine::Text> creditNum;

    std::vector<Ref<SceneObject>> activeStars;
    std::optional<CollectCardDefinition> cardData;
    Ref<engine::Image> usedImageCard;
    std::string assetKey;
};

// A card's place in the pack reveal.
class Item_OpenPackageCard : public Component {
public:
    void Describe(Fields& fields) override;
    Task<> RefreshCard(std::string cardName);
    const Ref<Item_CollectCard_Simple>& Card() const { return m_card; }

private:
    Ref<Item_CollectCard_Simple> m_card;
};

// Stands beside a reward; it does nothing in this game.
class ShowItemInfo : public Component {
public:
    void Describe(Fields& fields) override;
    void RefreshPrefabName(const std::string&, const Ref<UIPanelBase>&) {}

    Ref<engine::Image> Icon_Lightning;
    std::vector<std::string> tutorIgnoreList{"InnAdventure1", "SpecialOrderStart"};
    Ref<UIPanelBase> curPanel;
    std::string objectName;
};
