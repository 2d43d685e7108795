/*
 * Fills the shop page with a card for each pack in the config asset and sells those packs for
 * premium currency. The panel fetches the config once when it is set up; every showing then throws
 * away the old cards, makes new ones in the config's order and waits until they have filled
 * themselves. Each card keeps its own copy of its pack, and a purchase works from that copy alone:
 * check the balance, charge and grant together, then fly the icons to the match-3 button.
 */
#include "match3/bridge/ui_panel_match3_shop.h"

#include "economy/currencies.h"
#include "engine/assets/assets.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/assets/asset_fetch_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

using match3::PropsType;

REGISTER_COMPONENT(UIPanel_Match3Shop);
REGISTER_COMPONENT(UI_Match3Shop_Common);

// --- A pack ---

void UI_Match3Shop_Common::Describe(Fields& fields) {
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("tweenRoot", tweenRoot);
    fields.Add("drawnObjectIcon_Icon", drawnObjectIcon_Icon);
    fields.Add("tmp_Title", tmp_Title);
    fields.Add("bgs", bgs);
    fields.Add("rewardsItems", rewardsItems);
    fields.Add("drawnObjectIcon_Items", drawnObjectIcon_Items);
    fields.Add("tmp_ItemCounts", tmp_ItemCounts);
    fields.Add("tmp_GemsCost", tmp_GemsCost);
    fields.Add("rewardItemLocalPos_1", rewardItemLocalPos_1);
    fields.Add("rewardItemLocalPos_2", rewardItemLocalPos_2);
    fields.Add("rewardItemLocalPos_3", rewardItemLocalPos_3);
    fields.Add("rewardItemLocalPos_4", rewardItemLocalPos_4);
    fields.Add("rewardItemLocalPos_5", rewardItemLocalPos_5);
    fields.Add("rewardItemLocalPos_6", rewardItemLocalPos_6);
    fields.Handler("OnBtnBuyClick", this, &UI_Match3Shop_Common::OnBtnBuyClick);
}

// Each reward count has its own list of places, so three rewards read the third list (index 2).
// The count is clamped to 1 to 6 first: an empty pack reads the first list and a pack of eight the
// sixth, and the index never leaves the array.
const std::vector<Vector3>& UI_Match3Shop_Common::PositionsFor(size_t count) const {
    const std::vector<Vector3>* byCount[] = {&rewardItemLocalPos_1, &rewardItemLocalPos_2, &rewardItemLocalPos_3,
                                             &rewardItemLocalPos_4, &rewardItemLocalPos_5, &rewardItemLocalPos_6};
    return *byCount[std::clamp<size_t>(count, 1, 6) - 1];
}

Task<> UI_Match3Shop_Common::Init(Match3ShopPack pack) {
    shopPack = std::move(pack);
    for (size_t i = 0; i < bgs.size(); ++i)
        bgs[i]->SetActive(static_cast<int>(i) == shopPack.bgIndex);
    tmp_GemsCost->SetText(std::to_string(shopPack.gemsCost));

    const size_t count = shopPack.rewards.size();
    const std::vector<Vector3>& positions = PositionsFor(count);
    // The places are written from the left; a right-to-left language puts the first on the right.
    const float side = MirrorForRightToLeft::IsMirroredAt(*Object()) ? -1.0f : 1.0f;
    for (size_t i = 0; i < rewardsItems.size(); ++i) {
        rewardsItems[i]->SetActive(i < count);
        // The second test guards against a list that is shorter than the count; an item beyond it
        // is still switched on but keeps the place it already has.
        if (i < count && i < positions.size())
            rewardsItems[i]->SetLocalPosition({positions[i].x * side, positions[i].y, positions[i].z});
    }

    co_await DrawnObject::CreateIcon_ForUIAsync(shopPack.icon, drawnObjectIcon_Icon, true);
    for (size_t i = 0; i < count && i < rewardsItems.size(); ++i) {
        // Every icon is awaited, and the card can be destroyed meanwhile, for instance when the
        // panel rebuilds its list. The members may be touched again only after this check, which
        // also covers the await of the pack's own icon above.
        if (IsDestroyed())
            co_return;
        const Match3RewardPack& reward = shopPack.rewards[i];
        co_await DrawnObject::CreateIcon_ForUIAsync(
            UIGlobal::GetGiftRewardShowPrefabName(std::string(EnumName(reward.propsType))), drawnObjectIcon_Items.at(i),
            false);
        if (!IsDestroyed())
            tmp_ItemCounts.at(i)->SetText(engine::Format("x{0}", reward.count));
    }
}

void UI_Match3Shop_Common::OnBtnBuyClick() {
    // When the balance is too low this leaves before anything is charged, granted or animated.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, shopPack.gemsCost))
        return;
    std::vector<PropsType> boosters;
    UISystem::FlyList flights;
    for (const Match3RewardPack& reward : shopPack.rewards) {
        // The item manager takes one entry for each booster, so a count of 3 adds the kind three
        // times. The count is raised to at least 0 before the cast, because a negative one would
        // turn into an enormous size.
        boosters.insert(boosters.end(), static_cast<size_t>(std::max(reward.count, 0)), reward.propsType);
        flights.emplace_back(std::string(EnumName(reward.propsType)), reward.count);
    }
    // The charge and the grant sit in one block, so that the price and the boosters belong to the
    // same save.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, shopPack.gemsCost, "");
        Match3ItemManager::Instance().AddItems(boosters);
    });

    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    // The flight is only for show: the boosters are already granted, so without a HUD or main
    // panel it is simply left out.
    if (const Ref<UIPanel_MainPanel> main = hud ? hud->mainPanel : nullptr) {
        UISystem::Instance().PlayFlyTweenAsync(std::move(flights), Object()->Position(), main->Match3BtnGO, nullptr,
                                               nullptr, true, main->Match3BtnGO);
    }
}

Task<> UI_Match3Shop_Common::ShowCreatedTween() {
    if (tweenRoot && canvasGroup)
        co_await UIGlobal::DoShowItemTween(tweenRoot, canvasGroup);
}

// --- The shop ---

void UIPanel_Match3Shop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("mainScrollView", mainScrollView);
}

void UIPanel_Match3Shop::OnInitUI() {
    UIPanelBase::OnInitUI();
    closeBtn->Clicked.Subscribe(this, &UIPanel_Match3Shop::HideSelf);
    // The pointer may be null; RefreshUI then leaves the list empty.
    match3ShopConfig = engine::Assets::Get<Match3ShopConfig>(Match3ShopConfig::kAddress);
}

Routine UIPanel_Match3Shop::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    co_await RefreshUI();
}

// The packs' cards are made a frame each once the panel shows, each with the back of its own colour: the pictures of
// every one are read with the panel's own.
void UIPanel_Match3Shop::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template(Key_UI_Match3Shop_Common);
}

// A second showing starts from an empty list.
Task<> UIPanel_Match3Shop::RefreshUI() {
    const Ref<SceneObject> content = mainScrollView->Content()->Object();
    for (const Ref<UI_Match3Shop_Common>& card : cachedItems) {
        if (card)
            Destroy(card->Object());
    }
    cachedItems.clear();
    // Tested only after the old cards are gone, so a missing config shows an empty list and not
    // the packs of an earlier showing.
    if (!match3ShopConfig)
        co_return;
    std::vector<Task<>> loads;
    for (const Match3ShopPack& pack : match3ShopConfig->packs) {
        const Ref<SceneObject> object =
            co_await AssetFetchSystem::Instance().InstantiateAsync(Key_UI_Match3Shop_Common, content);
        // The panel may have been destroyed during the await, and then neither its list nor the
        // new object may be used.
        if (IsDestroyed() || !object)
            co_return;
        const Ref<UI_Match3Shop_Common> card = object->GetComponent<UI_Match3Shop_Common>();
        // Not awaited here: the icons of one pack must not hold up the making of the next card.
        // WhenAll below collects these tasks.
        loads.push_back(card->Init(pack));
        cachedItems.push_back(card);
    }
    // One layout pass for the whole list, once all cards are in it and before the wait for their
    // icons.
    engine::Layout::UpdateAll();
    co_await engine::WhenAll(std::move(loads));
    co_await WaitEndOfFrame(_token);
}
