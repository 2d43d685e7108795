/*
 * Fills the album's widgets from the tables and collection held by CollectCardSystem, and sends
 * taps back as events or through a buy callback. Init methods store the row and start loading its
 * picture; refresh methods read the collection again and do nothing until a row is stored, so init
 * comes first. Pictures arrive later, so each loader has to cope with a widget that has since gone
 * or changed. The pack slot drives the compact card through the same two steps, waiting for the
 * first before it starts the second.
 */
#include "events/cards/card_album_widgets.h"

#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "events/cards/collect_card_system.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/common/event_manager.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"
#include "ui/widgets/emphasis_effects.h"

using engine::Tweens;

namespace {

CollectCardSystem& Album() {
    return CollectCardSystem::Instance();
}

// Lights the first `lit` objects and hides the rest: with five stars and lit 3, indexes 0 to 2
// show and 3 and 4 hide. Zero hides the whole row, and a number above the row's size simply shows
// all of it.
void ShowStars(const std::vector<Ref<SceneObject>>& stars, int lit) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        hud::Show(stars[i], static_cast<int>(i) < lit);
}

// The effect is optional; a widget without that component is left still.
void Wobble(const Component& widget) {
    if (const auto wobble = widget.GetComponent<CardWobbleEffect>())
        wobble->Wobble();
}

} // namespace

CardShopItem CardShopItem::FromJson(const engine::Json& json) {
    // The braces fill the struct by position, so the order here must follow the order of its
    // fields: pack, gems, cost.
    return {json.GetString("Pack"), json.GetInt("Gems"), json.GetInt("Cost")};
}

// --- Group tile ---

void Item_CardGroup::Describe(Fields& fields) {
    fields.Add("btn_OpenCardPanel", btn_OpenCardPanel);
    fields.Add("img_GroupCard", img_GroupCard);
    fields.Add("t_GroupName", t_GroupName);
    fields.Add("t_Complete", t_Complete);
    fields.Add("slider_CollectProgress", slider_CollectProgress);
    fields.Add("t_CollectProgress", t_CollectProgress);
    fields.Add("redPoint", redPoint);
}

void Item_CardGroup::InitCardGroup(const CardGroupData& group) {
    groupData = group;
    if (btn_OpenCardPanel)
        btn_OpenCardPanel->Clicked.Subscribe(this, &Item_CardGroup::OpenCardPanelClick);
    // Without the system's hook the group name itself serves as the picture's address.
    spriteName = Album().GetSpriteNameWithAtlas ? Album().GetSpriteNameWithAtlas(group.groupName) : group.groupName;
    m_picture.Release();
    m_picture = AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
        spriteName, Guard(this, [this](Shared<engine::Picture> picture) {
            // A picture that comes while the tile is inactive is dropped, so no fade is started on
            // a hidden tile.
            if (!img_GroupCard || !picture || !Object()->IsActiveInHierarchy())
                return;
            img_GroupCard->picture = picture;
            // The picture starts fully transparent, so that the fade runs from 0 to 1 over half a
            // second instead of popping in.
            img_GroupCard->SetColor(img_GroupCard->GetColor().WithAlpha(0));
            Tweens::Fade(img_GroupCard, 1, 0.5f);
        }));
    hud::WriteTerm(t_GroupName, group.key_GroupName);
}

void Item_CardGroup::RefreshCardGroup() {
    if (!groupData)
        return;
    hud::WriteTerm(t_GroupName, groupData->key_GroupName);
    int owned = 0;
    // Each entry counts once, however many copies it holds, so progress is in different cards. An
    // entry whose name the card table does not know is passed over.
    for (const auto& [name, count] : Album().saveCardDic) {
        const CollectCardDefinition* card = Album().totalCardDic.Find(name);
        if (card && card->groupName == groupData->groupName)
            ++owned;
    }
    const int size = static_cast<int>(groupData->cardList.size());
    if (slider_CollectProgress) {
        // The size check avoids dividing by zero. With 3 of 9 cards the slider stands at a third
        // and the label reads "3/9"; the value is set without raising the slider's change event.
        slider_CollectProgress->SetValueWithoutNotice(size > 0 ? static_cast<float>(owned) / size : 0);
        // The slider goes once the group is full, under the opposite condition to the completed
        // look below, so the two take turns.
        hud::Show(slider_CollectProgress, owned < size);
    }
    hud::Write(t_CollectProgress, fmt::format("{0}/{1}", owned, size));
    if (t_Complete) {
        // The completed look is the object that holds the label, with whatever mark stands beside it.
        const Ref<SceneObject> holder = t_Complete->Object()->Parent();
        // When the label sits directly under the tile, its parent is the tile itself, and hiding
        // that would hide the whole tile; then just the label is switched.
        hud::Show(holder && holder != Object() ? holder : t_Complete->Object(), owned >= size);
        if (Album().GetNameByKey)
            hud::WriteLocalized(t_Complete, [] {
                // The hook is tested again here because this function is kept and may run later
                // than the test around it.
                return Album().GetNameByKey ? Album().GetNameByKey("Obj/CollectCards/Completed") : std::string();
            });
    }
}

// The mark follows the list of new cards, which TrySetCardNotNew empties for a group; call this
// again after that list changes.
void Item_CardGroup::RefreshRedPoint() {
    hud::Show(redPoint, groupData && Album().IsOwnNewThisGroup(groupData->groupName));
}

void Item_CardGroup::OpenCardPanelClick() {
    if (groupData)
        EventManager::ExecuteEvent(CollectCardSystem::Event_OpenCollectCardPanel, groupData->groupName);
}

void Item_CardGroup::OnDestroyed() {
    m_picture.Release();
}

// --- Card shop row ---

void Item_CardShopItem::Describe(Fields& fields) {
    fields.Add("drawObjectIcon1", drawObjectIcon1);
    fields.Add("drawObjectIcon2", drawObjectIcon2);
    fields.Add("drawObjectIcon1NumText", drawObjectIcon1NumText);
    fields.Add("drawObjectIcon2NumText", drawObjectIcon2NumText);
    fields.Add("buyCoinText", buyCoinText);
    fields.Add("buyCoinButton", buyCoinButton);
}

// Both arguments are taken by value, since the coroutine goes on after its caller's own objects
// may have ended.
Task<> Item_CardShopItem::RefreshItem(CardShopItem item, std::function<void(const CardShopItem&)> buyAction) {
    hud::Write(buyCoinText, std::to_string(item.Cost));
    if (drawObjectIcon1)
        co_await DrawnObject::CreateIcon_ForUIAsync(item.Pack, drawObjectIcon1, true);
    hud::Write(drawObjectIcon1NumText, "X1");
    if (drawObjectIcon2)
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName("gems"), drawObjectIcon2,
                                                    true);
    hud::Write(drawObjectIcon2NumText, "X" + std::to_string(item.Gems));
    m_item = item;
    m_buyAction = std::move(buyAction);
    // The exchange returns the old flag and sets it in one step, so only the first refresh
    // subscribes. The handler reads m_item and m_buyAction at the tap, which is how a later
    // refresh changes the offer without a new subscription.
    if (buyCoinButton && !std::exchange(m_wired, true))
        buyCoinButton->Clicked.Subscribe(this, [this] {
            if (m_item && m_buyAction)
                m_buyAction(*m_item);
        });
}

// --- Full card ---

void Item_CollectCard::Describe(Fields& fields) {
    fields.Add("btn_ShowInfo", btn_ShowInfo);
    fields.Add("inactiveBg", inactiveBg);
    fields.Add("inactiveBg_Commom", inactiveBg_Commom);
    fields.Add("inactiveBg_Gold", inactiveBg_Gold);
    fields.Add("activeBg", activeBg);
    fields.Add("activeBg_Commom", activeBg_Commom);
    fields.Add("activeBg_Gold", activeBg_Gold);
    fields.Add("normal_img_Card", normal_img_Card);
    fields.Add("gold_img_Card", gold_img_Card);
    fields.Add("activeStars", activeStars);
    fields.Add("InActiveStars_Common", InActiveStars_Common);
    fields.Add("InActiveStars_Gold", InActiveStars_Gold);
    fields.Add("t_CardName", t_CardName);
    fields.Add("newCardTag", newCardTag);
    fields.Add("t_ExcessiveCardNum", t_ExcessiveCardNum);
}

void Item_CollectCard::SetSprite(const Ref<engine::Image>& img, const Shared<engine::Picture>& sprite) {
    if (img)
        img->picture = sprite;
}

// Picks the gold or the normal image as usedImageCard and hides the other, so a widget that
// changes from one kind to the other does not show both.
void Item_CollectCard::InitCard(const CollectCardDefinition& card) {
    cardData = card;
    usedImageCard = card.isGold ? gold_img_Card : normal_img_Card;
    hud::Show(card.isGold ? normal_img_Card : gold_img_Card, false);
    hud::Show(usedImageCard, true);
    m_picture.Release();
    m_picture = AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
        card.cardName, Guard(this, [this](Shared<engine::Picture> picture) {
            if (usedImageCard && picture && Object()->IsActiveInHierarchy())
                SetSprite(usedImageCard, picture);
        }));
}

// Ownership is the presence of an entry in saveCardDic: Find gives a null pointer for a card that
// was not collected. The callback runs for an owned card only, unlike in the compact card, where
// it runs whenever a card is set.
void Item_CollectCard::RefreshCard(const std::function<void()>& cardActiveCB) {
    if (!cardData)
        return;
    const CollectCardDefinition& card = *cardData;
    const int* count = Album().saveCardDic.Find(card.cardName);
    hud::Show(activeBg, count != nullptr);
    hud::Show(inactiveBg, count == nullptr);
    if (count) {
        hud::Show(activeBg_Commom, !card.isGold);
        hud::Show(activeBg_Gold, card.isGold);
        if (cardActiveCB)
            cardActiveCB();
        if (t_ExcessiveCardNum) {
            hud::Show(t_ExcessiveCardNum, false);
            t_ExcessiveCardNum->SetText("+" + std::to_string(*count - 1));
        }
        ShowStars(activeStars, card.rarity);
        // Wired at the first refresh that finds the card owned. The handler reads cardData at the
        // tap, so a card given later by InitCard opens its own view.
        if (btn_ShowInfo && !std::exchange(m_infoWired, true))
            btn_ShowInfo->Clicked.Subscribe(this, &Item_CollectCard::ShowCardInfoClick);
    } else {
        hud::Show(inactiveBg_Commom, !card.isGold);
        hud::Show(inactiveBg_Gold, card.isGold);
        hud::Show(t_ExcessiveCardNum, false);
        ShowStars(card.isGold ? InActiveStars_Gold : InActiveStars_Common, card.rarity);
        // The other row is cleared too, or stars lit for an earlier card of the other kind would
        // stay on.
        ShowStars(card.isGold ? InActiveStars_Common : InActiveStars_Gold, 0);
    }
    if (t_CardName) {
        // The key is captured by value because the function may run after cardData has changed. If
        // no name is found, the key itself is shown, so the label is not blank.
        hud::WriteLocalized(t_CardName, [key = card.key_Name] {
            const std::string name = Album().GetNameByKey ? Album().GetNameByKey(key) : std::string();
            return name.empty() ? key : name;
        });
    }
    RefreshIsNew();
    Wobble(*this);
}

void Item_CollectCard::RefreshIsNew() {
    hud::Show(newCardTag, cardData && Album().IsNewCard(cardData->cardName));
}

void Item_CollectCard::ShowCardInfoClick() {
    if (cardData)
        EventManager::ExecuteEvent(CollectCardSystem::Event_OpenCardInfoPanel, cardData->cardName);
}

void Item_CollectCard::OnDestroyed() {
    m_picture.Release();
}

// --- Compact card ---

void Item_CollectCard_Simple::Describe(Fields& fields) {
    fields.Add("activeBg_Commom", activeBg_Commom);
    fields.Add("activeBg_Gold", activeBg_Gold);
    fields.Add("normal_img_Card", normal_img_Card);
    fields.Add("gold_img_Card", gold_img_Card);
    fields.Add("activeStars_Common", activeStars_Common);
    fields.Add("activeStars_Gold", activeStars_Gold);
    fields.Add("t_CardName", t_CardName);
    fields.Add("newCardTag", newCardTag);
    fields.Add("cardRoot", cardRoot);
    fields.Add("creditRoot", creditRoot);
    fields.Add("creditNum", creditNum);
}

// The definition is taken by value, so it outlasts the wait for the picture even if the tables it
// came from are cleared meanwhile.
Task<> Item_CollectCard_Simple::InitCard(CollectCardDefinition card) {
    cardData = card;
    usedImageCard = card.isGold ? gold_img_Card : normal_img_Card;
    activeStars = card.isGold ? activeStars_Gold : activeStars_Common;
    hud::Show(card.isGold ? normal_img_Card : gold_img_Card, false);
    // This widget holds its picture by address and not by handle, so the former one must be
    // released by name before the key is overwritten.
    if (!assetKey.empty())
        AssetFetchSystem::Instance().ReleaseAsset(assetKey);
    // Set before the wait, the key does two jobs: a later InitCard replaces it, which tells this
    // call that it is out of date, and OnDestroyed can release a picture still on its way.
    assetKey = card.cardName;
    const Shared<engine::Picture> picture =
        co_await AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(card.cardName);
    // The card may have gone, or been given another, while its picture came.
    if (IsDestroyed() || assetKey != card.cardName || !picture || !usedImageCard)
        co_return;
    // The image is shown only when its picture is there, so no empty frame appears while loading.
    hud::Show(usedImageCard, true);
    usedImageCard->picture = picture;
}

Task<> Item_CollectCard_Simple::InitAndRefreshCard(CollectCardDefinition card) {
    co_await InitCard(std::move(card));
    // The widget may have been destroyed during the wait, and RefreshCard touches its fields.
    if (!IsDestroyed())
        RefreshCard([] {}, false);
}

void Item_CollectCard_Simple::RefreshCard(const std::function<void()>& cardActiveCB, bool hideStars) {
    if (!cardData)
        return;
    hud::Show(activeBg_Commom, !cardData->isGold);
    hud::Show(activeBg_Gold, cardData->isGold);
    // Clears the row of the other kind first, then lights activeStars, which InitCard chose. With
    // hideStars both rows end up dark.
    ShowStars(cardData->isGold ? activeStars_Common : activeStars_Gold, 0);
    ShowStars(activeStars, hideStars ? 0 : cardData->rarity);
    if (t_CardName)
        hud::WriteTerm(t_CardName, cardData->key_Name);
    Wobble(*this);
    if (cardActiveCB)
        cardActiveCB();
}

void Item_CollectCard_Simple::SwitchToCardCredit(int credits) {
    hud::Write(creditNum, "X" + std::to_string(credits));
    if (cardRoot) {
        Tweens::Scale(cardRoot, 0, 0.3f);
        // At the end the root is switched off and its scale put back to 1, so that it has full
        // size when activated again. The reference is copied into the callback and tested, as the
        // card may be gone after 0.3 seconds.
        Tweens::Scale(cardRoot, 0, 0.3f).OnComplete([root = cardRoot] {
            if (!root)
                return;
            root->SetActive(false);
            root->SetLocalScale(Vector3(1));
        });
    }
    // The credits start at scale 0 and grow over the same 0.3 seconds in which the card shrinks,
    // so one seems to turn into the other.
    if (creditRoot) {
        creditRoot->SetActive(true);
        creditRoot->SetLocalScale(Vector3(0));
        Tweens::Scale(creditRoot, 1, 0.3f);
    }
}

void Item_CollectCard_Simple::RefreshIsNew() {
    hud::Show(newCardTag, cardData && Album().IsNewCard(cardData->cardName));
}

void Item_CollectCard_Simple::ShowCardInfoClick() {
    if (cardData)
        EventManager::ExecuteEvent(CollectCardSystem::Event_OpenCardInfoPanel, cardData->cardName);
}

void Item_CollectCard_Simple::OnDestroyed() {
    if (!assetKey.empty())
        AssetFetchSystem::Instance().ReleaseAsset(assetKey);
}

// --- Pack slot ---

void Item_OpenPackageCard::Describe(Fields& fields) {
    // The field is registered under the component's name, which differs from the member's;
    // changing one does not change the other.
    fields.Add("Item_CollectCard_Simple", m_card);
}

Task<> Item_OpenPackageCard::RefreshCard(std::string cardName) {
    // An unknown name leaves the slot as it was. Packs are kept in another table, so a pack's name
    // finds nothing here.
    const CollectCardDefinition* card = Album().totalCardDic.Find(cardName);
    if (!card || !m_card)
        co_return;
    co_await m_card->InitCard(*card);
    // The reference is tested again because the card may have been destroyed while InitCard
    // waited.
    if (m_card)
        m_card->RefreshCard([] {}, false);
}

void ShowItemInfo::Describe(Fields& fields) {
    fields.Add("Icon_Lightning", Icon_Lightning);
    fields.Add("curPanel", curPanel);
}

REGISTER_COMPONENT(Item_CardGroup);
REGISTER_COMPONENT(Item_CardShopItem);
REGISTER_COMPONENT(Item_CollectCard);
REGISTER_COMPONENT(Item_CollectCard_Simple);
REGISTER_COMPONENT(Item_OpenPackageCard);
REGISTER_COMPONENT(ShowItemInfo);
