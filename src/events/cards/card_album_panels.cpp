/*
 * Runs the card album's panels: the groups with their shop, the page of one group, the opening of
 * a pack, single cards, and the completions of a group and of the album. Several outer panels,
 * named with `_Love`, read the opening data, follow the show and hide steps and hand the work to
 * an inner widget, whose InitPanel must run before its RefreshPanel. They share one
 * CollectCardSystem, which holds groups, cards, credits and rewards, and which tells open panels
 * of changes through its events. Rewards are claimed at the end of the completion animations,
 * inside a joint save.
 */
#include "events/cards/card_album_panels.h"

#include "core/globals/garden_utils.h"
#include "economy/currencies.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "events/cards/card_album_panel_data.h"
#include "events/cards/collect_card_system.h"
#include "events/cards/collect_card_system_forest.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/common/event_manager.h"
#include "platform/config/remote_config_system.h"
#include "platform/time/timer_system.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using engine::Ease;
using engine::HapticType;
using engine::Tweens;

namespace {

CollectCardSystem& Album() {
    return CollectCardSystem::Instance();
}

// Does nothing while there is no audio manager, so callers need no check of their own.
void Play(const Shared<AudioClip>& clip) {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(clip);
}

// The album's button on the main panel, which the cards of a pack fly into.
Ref<SceneObject> AlbumButton() {
    // The main panel or its button may be absent, so the result can be null and callers must test
    // it.
    const Ref<UIPanel_MainPanel> panel = hud::MainPanel();
    return panel && panel->btn_collection ? panel->btn_collection->Object() : nullptr;
}

// A bar filled at an even pace by the frame's time, ending exactly at `target`.
Task<> FillBar(Ref<engine::Slider> bar, float target, float duration) {
    if (!bar)
        co_return;
    // The fill starts from the value now shown. From 0.2 to 1 in 0.5 seconds, the bar stands at
    // 0.2 + 0.8 * 0.5 = 0.6 after 0.25 seconds. A duration of zero skips the loop, and with it the
    // division, and goes straight to the target.
    const float start = bar->Value();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // The clamp keeps a long last frame from carrying the bar past the target.
        bar->SetValueWithoutNotice(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await WaitFrame();
        // The bar can go away during the frame's wait, so the handle is tested again before each
        // write.
        if (!bar)
            co_return;
    }
    bar->SetValueWithoutNotice(target);
}

// The faces of the cards of a group, for a panel that shows them once it is up.
void ReadCardsOf(const std::string& groupName, pictures_ahead::Rows& rows) {
    // An unknown group adds no pictures.
    if (const CardGroupData* group = Album().cardGroupDic.Find(groupName)) {
        for (const CollectCardDefinition& card : group->cardList)
            rows.Picture(card.cardName);
    }
}

} // namespace

namespace Activity::CollectCard {

// --- Overview ---

void UIPanel_CardGroup::Describe(Fields& fields) {
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_ShowTip", btn_ShowTip);
    fields.Add("t_LeftTime", t_LeftTime);
    fields.Add("t_Complete", t_Complete);
    fields.Add("inProgressRoot", inProgressRoot);
    fields.Add("t_RewardDesc", t_RewardDesc);
    fields.Add("rewardParents", rewardParents);
    fields.Add("t_RewardNum", t_RewardNum);
    fields.Add("slider_Progress", slider_Progress);
    fields.Add("t_Progress", t_Progress);
    fields.Add("trans_Grid", trans_Grid);
    fields.Add("ownedCardCreditText", ownedCardCreditText);
}

// Fills the final reward's slots one by one, each waiting for its prefab. Without a "final" entry
// the slots stay as they were.
Task<> UIPanel_CardGroup::InitPanel() {
    const RewardPackContainer* final = Album().totalRewardDic.Find("final");
    if (!final)
        co_return;
    // Every slot's parent is hidden first and shown again only for a reward, so slots beyond the
    // list stay hidden.
    for (const Ref<SceneObject>& slot : rewardParents) {
        if (slot && slot->Parent())
            slot->Parent()->SetActive(false);
    }
    // Copied before the first wait, so that a change to the dictionary meanwhile cannot pull the
    // list from under the loop.
    const std::vector<RewardPack> rewards = final->Rewards;
    for (std::size_t i = 0; i < rewards.size() && i < rewardParents.size(); ++i) {
        const Ref<SceneObject> slot = rewardParents[i];
        if (!slot)
            continue;
        if (slot->Parent())
            slot->Parent()->SetActive(true);
        co_await AddressableSystem::Instance().InstantiateAsync(rewards[i].Name(), slot);
        // The panel may have been destroyed while the prefab loaded; its fields must not be
        // touched after that.
        if (IsDestroyed())
            co_return;
        if (i < t_RewardNum.size())
            hud::Write(t_RewardNum[i], std::to_string(rewards[i].Num));
    }
}

// Writes the credits, the progress and the countdown at once; the tiles arrive later, each in its
// own callback.
void UIPanel_CardGroup::RefreshPanel() {
    hud::Write(ownedCardCreditText, std::to_string(Album().GetCreditCoins()));
    // The name hook may be unset. The text function tests it again because it can run later than
    // this check.
    if (t_RewardDesc && Album().GetNameByKey)
        hud::WriteLocalized(t_RewardDesc, [] {
            return Album().GetNameByKey ? Album().GetNameByKey("Obj/CollectCards/AlbumReward") : std::string();
        });
    const int total = Album().DefinedCardCount();
    const int owned = Album().CollectedCardCount();
    // The test on `total` avoids a division by zero in an album without cards; 12 of 48 cards give
    // 0.25.
    if (slider_Progress)
        slider_Progress->SetValueWithoutNotice(total > 0 ? static_cast<float>(owned) / total : 0);
    hud::Write(t_Progress, fmt::format("{0}/{1}", owned, total));
    // The two conditions are opposites, so exactly one of the two objects is asked to show.
    hud::Show(t_Complete, owned >= total);
    hud::Show(inProgressRoot, owned < total);

    // The panel is made afresh for each showing; a second refresh redraws the tiles rather than adding to them.
    for (const auto& [name, tile] : groupItemList) {
        if (tile)
            Destroy(tile->Object());
    }
    groupItemList = {};
    for (const auto& [name, group] : Album().cur_cardGroupDic()) {
        // The group is copied into the callback, because the loop's reference may no longer hold
        // when the tile is ready. A result without an Item_CardGroup is dropped.
        AddressableSystem::Instance().InstantiateAsync(
            "Item_CardGroup_" + Album().curSeason, trans_Grid, Guard(this, [this, group](Ref<SceneObject> created) {
                const auto tile = created ? created->GetComponent<Item_CardGroup>() : nullptr;
                if (!tile)
                    return;
                tile->InitCardGroup(group);
                groupItemList.Set(group.groupName, tile);
                tile->RefreshCardGroup();
                tile->RefreshRedPoint();
            }));
    }
    // Called directly, so that the time left is right at once and not only from the next second's
    // tick.
    UpdateEverySecond();
    // Reaches this panel's own RefreshNewCardRedPoint only if AddEvent came first. Tiles still
    // loading are not in the list yet, and refresh their own dot when they arrive.
    Album().newCardPointAction.Raise();
}

void UIPanel_CardGroup::UpdateEverySecond() {
    countdown::Write(t_LeftTime, Album().SeasonEnd(), countdown::Form::Short);
}

// Goes in a pair with RemoveEvent: the outer panel calls this on showing and the other on hiding.
// A handler added here must be removed there, or it goes on running for a hidden panel.
void UIPanel_CardGroup::AddEvent() {
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_CardGroup::UpdateEverySecond);
    Album().newCardPointAction.Subscribe(this, &UIPanel_CardGroup::RefreshNewCardRedPoint);
}

void UIPanel_CardGroup::RemoveEvent() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(Ref(this), &UIPanel_CardGroup::UpdateEverySecond);
    Album().newCardPointAction.Unsubscribe(Ref(this), &UIPanel_CardGroup::RefreshNewCardRedPoint);
}

// Runs whenever the album raises its event; tiles that are gone are passed over.
void UIPanel_CardGroup::RefreshNewCardRedPoint() {
    for (const auto& [name, tile] : groupItemList) {
        if (tile)
            tile->RefreshRedPoint();
    }
}

// --- Page ---

void UIPanel_CollectCard::Describe(Fields& fields) {
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_ShowTip", btn_ShowTip);
    fields.Add("trans_Pages", trans_Pages);
    fields.Add("btn_Left", btn_Left);
    fields.Add("btn_Right", btn_Right);
    fields.Add("t_title", t_title);
    fields.Add("rewwardGemsText", rewwardGemsText);
    fields.Add("collectCards", collectCards);
    fields.Add("rewardContainer1", rewardContainer1);
    fields.Add("rewardContainer2", rewardContainer2);
    fields.Add("reward1NumText", reward1NumText);
    fields.Add("reward1DrawnObjectIcon", reward1DrawnObjectIcon);
    fields.Add("reward2NumText", reward2NumText);
    fields.Add("reward2DrawnObjectIcon", reward2DrawnObjectIcon);
}

// Wires the buttons and lists the pages. Page names are appended, so this is to run once for each
// panel.
void UIPanel_CollectCard::InitPanel() {
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_CollectCard::ClosePanelClick);
    if (btn_ShowTip)
        btn_ShowTip->Clicked.Subscribe(this, &UIPanel_CollectCard::ShowTipClick);
    if (btn_Left)
        btn_Left->Clicked.Subscribe(this, [this] { TweenPageClick(false); });
    if (btn_Right)
        btn_Right->Clicked.Subscribe(this, [this] { TweenPageClick(true); });
    // The exchange returns the flag's old value, so the album's event is subscribed to on the
    // first call only.
    if (!std::exchange(m_subscribed, true))
        Album().refreshCollectCardPanel.Subscribe(this, &UIPanel_CollectCard::RefreshEvent);
    // The dictionary's order becomes the page order, which the arrows and the index rely on.
    for (const auto& [name, group] : Album().cur_cardGroupDic())
        collectGroupPages.push_back(name);
}

// The album is a singleton that outlives the page, so its event must let go of this handler.
void UIPanel_CollectCard::OnDestroyed() {
    Album().refreshCollectCardPanel.Unsubscribe(Ref(this), &UIPanel_CollectCard::RefreshEvent);
}

// Finds the page by the group's name. In a list of A, B and C, "B" gives 1; an unknown or empty
// name gives -1, which RefreshCardGroup turns into the first page. The cards are filled a frame
// later by DelayOneFrame, after TrySetCardNotNew has been called for the group.
void UIPanel_CollectCard::RefreshPanel(const std::string& groupName) {
    const auto found = std::ranges::find(collectGroupPages, groupName);
    curPageIndex = found == collectGroupPages.end() ? -1 : static_cast<int>(found - collectGroupPages.begin());
    StartRoutine(DelayOneFrame());
    Album().TrySetCardNotNew(groupName);
}

Routine UIPanel_CollectCard::DelayOneFrame() {
    if (const auto pages = trans_Pages ? trans_Pages->GetComponent<engine::RectTransform>() : nullptr)
        canvasWidth = pages->Width();
    co_await WaitFrame();
    co_await RefreshCardGroup(curPageIndex);
}

// No group is named, so a change in the album brings the page back to the first group.
void UIPanel_CollectCard::RefreshEvent() {
    RefreshPanel({});
}

// The pages form a ring: of five, a step right from 4 leads to 0 and a step left from 0 leads to
// 4. With no pages there is nothing to turn.
void UIPanel_CollectCard::TweenPageClick(bool tweenRight) {
    const int pages = static_cast<int>(collectGroupPages.size());
    if (pages == 0)
        return;
    curPageIndex = tweenRight ? (curPageIndex + 1 >= pages ? 0 : curPageIndex + 1)
                              : (curPageIndex - 1 < 0 ? pages - 1 : curPageIndex - 1);
    Play(AudioManager::SFX_SwitchChapter);
    // Started without waiting; the index is already moved, so a quick second tap steps on from the
    // new page.
    RefreshCardGroup(curPageIndex);
}

// Fills the title and the cards at once, reads ahead the neighbouring pages, then waits for the
// icons of up to two rewards.
Task<> UIPanel_CollectCard::RefreshCardGroup(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(collectGroupPages.size()))
        pageIndex = 0;
    // Held in a local because `group` points into it.
    const auto groups = Album().cur_cardGroupDic();
    // Null for an empty page list or a group the album no longer has; the return that follows also
    // keeps the modulo below from dividing by zero.
    const CardGroupData* group =
        collectGroupPages.empty() ? nullptr : groups.Find(collectGroupPages[static_cast<std::size_t>(pageIndex)]);
    if (!group)
        co_return;
    hud::WriteTerm(t_title, group->key_GroupName);
    // Cards and slots are paired by position, up to the shorter of the two lists.
    for (std::size_t i = 0; i < group->cardList.size() && i < collectCards.size(); ++i) {
        if (!collectCards[i])
            continue;
        collectCards[i]->InitCard(group->cardList[i]);
        collectCards[i]->RefreshCard([] {});
    }
    // The pages either side are a tap away, and show their faces in the frame of the tap.
    pictures_ahead::Rows beside;
    // At least 1 here, since a group was found. Of five pages, page 0 has the neighbours 1 and (0
    // + 4) % 5 = 4; a single page is its own neighbour.
    const auto pages = static_cast<int>(collectGroupPages.size());
    for (const int page : {(pageIndex + 1) % pages, (pageIndex + pages - 1) % pages})
        ReadCardsOf(collectGroupPages[static_cast<std::size_t>(page)], beside);
    beside.Read();
    // A group without a reward shows none, rather than the last group's.
    const RewardPackContainer* rewards = Album().totalRewardDic.Find(group->groupName);
    hud::Show(rewardContainer1, rewards && rewards->Count() > 0);
    if (!rewards || rewards->Count() == 0) {
        hud::Show(rewardContainer2, false);
        co_return;
    }
    // Copied because the two waits below may outlast the dictionary's entry. The count was tested
    // above, so `packs[0]` exists.
    const std::vector<RewardPack> packs = rewards->Rewards;
    co_await ShowReward(packs[0], reward1NumText, reward1DrawnObjectIcon);
    if (IsDestroyed())
        co_return;
    // Decided only after the first reward's icon is made, so the second container can change a
    // little later than the first.
    hud::Show(rewardContainer2, packs.size() > 1);
    if (packs.size() > 1)
        co_await ShowReward(packs[1], reward2NumText, reward2DrawnObjectIcon);
}

// The reward and the handles are taken by value, since the method waits and may outlive what the
// caller passed. The count is written before the wait and does not depend on the icon.
Task<> UIPanel_CollectCard::ShowReward(RewardPack reward, Ref<engine::Text> count,
                                       Ref<Component_Overlay_DrawnObjectIcon> icon) {
    hud::Write(count, fmt::format("x{0}", reward.Num));
    if (!icon)
        co_return;
    const Ref<DrawnObject> shown =
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(reward.Name()), icon, false);
    RegisterObjectInfoEvent(shown);
}

// Makes a tap on a reward's icon open its information window; an icon without a button stays
// without one.
void UIPanel_CollectCard::RegisterObjectInfoEvent(const Ref<DrawnObject>& icon) {
    const auto button = icon ? icon->GetComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    // Earlier handlers are cleared first, so that an icon registered twice still opens one window
    // for a tap.
    button->Clicked.Clear();
    button->Clicked.Subscribe(icon, [icon] {
        if (icon)
            UIGlobal::ShowDrawnObjectInfoWindow(icon);
    });
}

// Hides the page by event, under the panel name that the album gives for it.
void UIPanel_CollectCard::ClosePanelClick() {
    EventManager::ExecuteEvent(CollectCardSystem::Event_HideUI, Album().UIPanel_CollectCard());
}

void UIPanel_CollectCard::ShowTipClick() {
    EventManager::ExecuteEvent(CollectCardSystem::Event_OpenGuidePanel);
}

// --- Group completed ---

void UIPanel_CompleteCardGroup::Describe(Fields& fields) {
    fields.Add("t_Wonderful", t_Wonderful);
    fields.Add("t_Complete", t_Complete);
    fields.Add("img_Group", img_Group);
    fields.Add("t_GroupName", t_GroupName);
    fields.Add("t_Reward", t_Reward);
    fields.Add("t_RewardNum", t_RewardNum);
    fields.Add("btn_Claim", btn_Claim);
    fields.Add("t_Claim", t_Claim);
    fields.Add("slider", slider);
    fields.Add("topRoot", topRoot);
    fields.Add("giftIcon", giftIcon);
    fields.Add("itemCards", itemCards);
    fields.Add("cardContainer", cardContainer);
}

// The bar starts empty, so that AnimateSlider has the whole way to fill.
void UIPanel_CompleteCardGroup::InitPanel() {
    if (slider)
        slider->SetValueWithoutNotice(0);
}

// Plays the completion in order: the title, the cards one after another, the bar, then the claim.
// The name is taken by value because it is still needed after the waits.
Task<> UIPanel_CompleteCardGroup::RefreshPanel(std::string name) {
    groupName = name;
    const CardGroupData* found = Album().cardGroupDic.Find(name);
    if (!found)
        co_return;
    // Copied, since a pointer into the dictionary might not hold across the waits in the loop.
    const CardGroupData group = *found;
    hud::WriteTerm(t_GroupName, group.key_GroupName);
    for (std::size_t i = 0; i < itemCards.size() && i < group.cardList.size(); ++i) {
        const Ref<Item_CollectCard_Simple> card = itemCards[i];
        if (!card)
            continue;
        card->Object()->SetActive(true);
        // Waiting for each card before starting the next makes them turn up in order.
        co_await card->InitCard(group.cardList[i]);
        if (IsDestroyed())
            co_return;
        card->RefreshCard([] {}, false);
    }
    // The claim waits for the full bar: 0.3 seconds after the last card. A panel destroyed before
    // then returns without claiming.
    co_await AnimateSlider(1, 0.3f);
    if (IsDestroyed())
        co_return;
    hud::Show(giftIcon, false);
    hud::Show(topRoot, false);
    // What the set pays and its mark as taken reach the store in one commit, where a kill before the next save kept the
    // mark and lost the reward.
    if (const RewardPackContainer* rewards = Album().totalRewardDic.Find(name))
        QzSaveLoad::SaveTogether([&] { Album().ClaimGroupReward(name, *rewards); });
}

Task<> UIPanel_CompleteCardGroup::AnimateSlider(float targetValue, float duration) {
    return FillBar(slider, targetValue, duration);
}

// --- Pack ---

void UIPanel_OpenCardPakage::Describe(Fields& fields) {
    fields.Add("t_CardPack", t_CardPack);
    fields.Add("skeletonGraphic", skeletonGraphic);
    fields.Add("btn_TapToOpen", btn_TapToOpen);
    fields.Add("t_TapToOpen", t_TapToOpen);
    fields.Add("btn_TapToClaim", btn_TapToClaim);
    fields.Add("t_TapToClaim", t_TapToClaim);
    fields.Add("itemRootCanvas", itemRootCanvas);
    fields.Add("items", items);
    fields.Add("trans_CardStore", trans_CardStore);
    fields.Add("maskObject", maskObject);
    fields.Add("center", center);
    fields.Add("offsetX", offsetX);
    fields.Add("offectY", offectY);
}

// Prepares a pack not yet opened. The target of the cards' flight is laid over the album's button
// on the main panel; without that button it stays where the layout put it.
void UIPanel_OpenCardPakage::InitPanel() {
    if (trans_CardStore) {
        if (const Ref<SceneObject> button = AlbumButton())
            GardenUtils::AlignUIElement(trans_CardStore, button, nullptr);
    }
    cardPackOpened = false;
    if (btn_TapToOpen)
        btn_TapToOpen->Clicked.Subscribe(this, [this] { TapToOpen(); });
    // Claim can be subscribed to directly, as it tests by itself whether the pack is open.
    if (btn_TapToClaim)
        btn_TapToClaim->Clicked.Subscribe(this, &UIPanel_OpenCardPakage::Claim);
}

// Puts the panel back to a closed pack and keeps the caller's actions for later. A granted pack
// brings its cards with it; without one they are drawn at the tap. The reset comes before the
// lookup, so a pack name the album does not know still leaves a clean closed view.
void UIPanel_OpenCardPakage::RefreshPanel(const std::string& name, std::function<void()> open,
                                          std::function<void()> claim,
                                          std::optional<CollectCardSystem::GrantedPack> grantedPack) {
    cardPackageName = name;
    m_grantedPack = std::move(grantedPack);
    openPackAction = std::move(open);
    claimPackAction = std::move(claim);
    hud::Show(btn_TapToOpen, true);
    hud::Show(btn_TapToClaim, false);
    if (itemRootCanvas)
        itemRootCanvas->alpha = 0;
    hud::Show(t_CardPack, true);
    hud::Show(skeletonGraphic, true);
    // Scaled to nothing, as the target is not meant to be seen: Claim reads only its position.
    if (trans_CardStore)
        trans_CardStore->SetLocalScale(Vector3(0));
    for (const Ref<Item_OpenPackageCard>& slot : items) {
        if (!slot)
            continue;
        slot->Object()->SetActive(false);
        // The slots begin small and in the middle, from where OnOpenComplete grows them to full
        // size and spreads them out.
        slot->Object()->SetLocalScale(Vector3(0.2f));
        slot->Object()->SetLocalPosition(Vector3(0));
    }
    const CollectCardDefinition* pack = Album().cardPackageDic.Find(name);
    if (!pack)
        return;
    // Kept as a copy for OnOpenComplete, which checks the number of cards against it.
    packageDef = *pack;
    if (skeletonGraphic) {
        // The skins are named by the rarity's number, so rarity 3 asks for skin "3". A rig without
        // that skin keeps the one it has.
        if (skeletonGraphic->HasSkin(std::to_string(pack->rarity)))
            skeletonGraphic->SetSkin(std::to_string(pack->rarity));
        skeletonGraphic->Play("idel_1", true, 0);
        skeletonGraphic->Object()->SetLocalScale(Vector3(1));
        skeletonGraphic->Object()->SetLocalPosition(Vector3(0));
    }
}

// Leads the opening: the animation, the dealing of the cards, the grant to the album, then the
// turning of owned cards into credits.
Task<> UIPanel_OpenCardPakage::TapToOpen() {
    // `cardPackOpened` is set only at the very end. Until then it is the hidden button that turns
    // a second tap away.
    if (cardPackOpened || !btn_TapToOpen || !btn_TapToOpen->Object()->IsActiveInHierarchy())
        co_return;
    VibrateSystem::Haptic(HapticType::RigidImpact);
    Play(AudioManager::SFX_CardOpen);
    // Must come before the first wait, since the test above relies on it.
    hud::Show(btn_TapToOpen, false);
    if (skeletonGraphic)
        skeletonGraphic->Play("open", false, 0);
    // Gives the opening animation its time before the cards are dealt.
    co_await WaitSeconds(1.2f);
    if (IsDestroyed())
        co_return;
    const std::vector<std::string> cards = co_await OnOpenComplete();
    if (IsDestroyed())
        co_return;
    // The whole pack is the album's in one frame, and so in one commit: only the cards already owned turn into their
    // credits one after the other.
    if (!m_grantedPack)
        m_grantedPack = Album().GrantCards(cards);
    // A copy for the loop, which waits between its steps while the member could be replaced.
    const CollectCardSystem::GrantedPack granted = *m_grantedPack;
    // Each entry pairs a slot's index with its credits: an entry of 2 and 10 turns the third card
    // into 10 credits after 0.3 seconds. The index is tested, as a slot or its card may be absent.
    for (const auto& [k, credits] : granted.credited) {
        co_await WaitSeconds(0.3f);
        if (IsDestroyed())
            co_return;
        if (k < items.size() && items[k] && items[k]->Card())
            items[k]->Card()->SwitchToCardCredit(credits);
    }
    if (openPackAction)
        openPackAction();
    // From here on Claim accepts a tap. Its button shows earlier, but taps on it do nothing while
    // credits are still turning.
    cardPackOpened = true;
}

// Places for one to four cards in a row around `c`, with the step `d`. For c = (0, 0) and d = 100,
// four cards stand at x = -150, -50, 50 and 150, and two at -100 and 100. Three put the middle
// card last, so it is dealt after the outer ones. Other counts give no places.
std::vector<Vector2> UIPanel_OpenCardPakage::CardPlaces(int count, Vector2 c, float d) {
    switch (count) {
    case 1: return {c};
    case 2: return {{c.x - d, c.y}, {c.x + d, c.y}};
    case 3: return {{c.x - d, c.y}, {c.x + d, c.y}, c};
    case 4: return {{c.x - 1.5f * d, c.y}, {c.x - 0.5f * d, c.y}, {c.x + 0.5f * d, c.y}, {c.x + 1.5f * d, c.y}};
    default: return {};
    }
}

// Moves the opened pack aside, decides on its cards and deals them into the slots. The list goes
// back to TapToOpen, which grants it to the album if it was not granted already.
Task<std::vector<std::string>> UIPanel_OpenCardPakage::OnOpenComplete() {
    hud::Show(btn_TapToClaim, true);
    if (skeletonGraphic) {
        skeletonGraphic->Play("idel_2", true, 0);
        const Ref<SceneObject> rig = skeletonGraphic->Object();
        // Below the words that asked for the tap, measured in the pack's own frame: clear of the words that ask for
        // the next one, which stand where they did.
        constexpr float kBelowWords = 220;
        // With the words at y = -300 in the parent's frame, the pack goes to -520. Without the
        // words or a parent it keeps its height.
        const float height =
            t_TapToOpen && rig->Parent()
                ? rig->Parent()->InverseTransformPoint(t_TapToOpen->Object()->Position()).y - kBelowWords
                : rig->LocalPosition().y;
        // The fade, the shrinking and the move run side by side for 0.2 seconds. The move is held
        // to the vertical axis, so the zero for x does not shift the pack.
        Tweens::Sequence(rig)
            .Append(Tweens::Fade(skeletonGraphic, 1, 0.2f))
            .Join(Tweens::Scale(rig, 0.6f, 0.2f))
            .Join(Tweens::LocalMove(rig, Vector3(0, height, 0), 0.2f, engine::Axes::Y));
    }
    // Empty when RefreshPanel did not find the pack: no cards are drawn then.
    if (!packageDef)
        co_return std::vector<std::string>{};
    // A pack granted earlier shows the cards it was granted, as a new draw could give others than
    // the album already holds.
    const std::vector<std::string> cards =
        m_grantedPack ? m_grantedPack->cards : Album().OpenCardPackage(cardPackageName);
    if (openPackAction)
        openPackAction();
    // A list longer than the pack's own count is refused whole: nothing is dealt and the caller
    // gets no cards.
    if (static_cast<int>(cards.size()) > packageDef->createCount)
        co_return std::vector<std::string>{};
    const std::vector<Vector2> places = CardPlaces(static_cast<int>(cards.size()), center, offsetX);
    // RefreshPanel made the slots' canvas transparent; it must be visible before the first slot
    // moves.
    if (itemRootCanvas)
        itemRootCanvas->alpha = 1;
    for (std::size_t k = 0; k < cards.size() && k < items.size(); ++k) {
        const Ref<Item_OpenPackageCard> slot = items[k];
        if (!slot)
            continue;
        slot->Object()->SetActive(true);
        // The two tweens are not waited for, only the card's refresh below is. So a card can still
        // be moving when the next one starts.
        Tweens::Scale(slot->Object(), 1, 0.2f);
        Tweens::LocalMove(slot->Object(), Vector3(places[k], 0), 0.2f);
        co_await slot->RefreshCard(cards[k]);
        // The list is returned even so; TapToOpen makes its own test for a destroyed panel before
        // using it.
        if (IsDestroyed())
            co_return cards;
        Play(AudioManager::SFX_Card_RewardShow);
        VibrateSystem::Haptic(HapticType::Selection);
    }
    co_return cards;
}

// Sends the slots flying to the album's button and ends the pack once all have landed. It needs an
// opened pack, and the flag set by the exchange lets only the first tap through.
void UIPanel_OpenCardPakage::Claim() {
    if (!cardPackOpened || std::exchange(m_claiming, true))
        return;
    VibrateSystem::Haptic(HapticType::RigidImpact);
    hud::Show(t_CardPack, false);
    hud::Show(maskObject, false);
    hud::Show(btn_TapToClaim, false);
    if (itemRootCanvas) {
        itemRootCanvas->alpha = 1;
        itemRootCanvas->Object()->SetLocalScale(Vector3(1));
    }
    hud::Show(skeletonGraphic, false);
    // The flight's target in world space, as `Position` and the move below both use it; without a
    // target object it is the origin.
    const Vector3 store = trans_CardStore ? trans_CardStore->Position() : Vector3(0);
    // Shared by the callbacks, which run after this method has returned, so a local counter would
    // be gone. With four slots it goes from 4 to 0 at the fourth landing.
    auto remaining = std::make_shared<std::size_t>(items.size());
    if (items.empty()) {
        // Nothing to fly: the pack still ends.
        items.emplace_back();
    }
    const std::size_t total = items.size();
    *remaining = total;
    // This pack's own new cards, whatever packs were given since: each group that one of them completed is announced
    // as they land.
    const std::vector<std::string> newCards = m_grantedPack ? m_grantedPack->NewCards() : std::vector<std::string>{};
    // Runs over the slots and not the cards, and each one must report a landing for the counter to
    // reach zero.
    for (std::size_t k = 0; k < total; ++k) {
        const Ref<Item_OpenPackageCard> slot = items[k];
        // Counts one landing. At the last, the new cards are checked for completed groups first,
        // and only then is the panel asked to hide.
        const auto finished = [remaining, newCards] {
            if (--*remaining == 0) {
                for (const std::string& card : newCards)
                    Album().CheckOnGetCard(card);
                EventManager::ExecuteEvent(CollectCardSystem::Event_HideUI, Album().UIPanel_OpenCardPakage());
            }
        };
        // `last` marks the final slot by its index; that slot alone runs the caller's action.
        const auto landed = [this, finished, last = k + 1 == total] {
            // The claim action is the caller's, and runs once, after the pack's panel has been asked to go.
            if (last) {
                finished();
                if (claimPackAction)
                    claimPackAction();
            } else {
                finished();
            }
            VibrateSystem::Haptic(HapticType::LightImpact);
            Play(AudioManager::SFX_OpenTomeTip);
            if (const Ref<SceneObject> button = AlbumButton())
                GardenUtils::PlayShakeAnimation(button);
        };
        // An empty slot has nothing to move but still reports through a delayed call; otherwise
        // the counter would stop above zero and the panel would stay.
        if (!slot) {
            Tweens::DelayedCall({}, static_cast<float>(k) * 0.02f, landed);
            continue;
        }
        // Each slot starts 0.02 seconds after the one before and flies for 0.5: four slots land at
        // 0.5, 0.52, 0.54 and 0.56 seconds, the last in the list landing last.
        Tweens::Move(slot->Object(), store, 0.5f).SetEase(Ease::InOutQuad).SetDelay(static_cast<float>(k) * 0.02f);
        // Has the same length and delay as the move, so hanging `landed` on this tween alone marks
        // the end of both and counts the slot once.
        Tweens::Scale(slot->Object(), 0.3f, 0.5f)
            .SetEase(Ease::InOutQuad)
            .SetDelay(static_cast<float>(k) * 0.02f)
            .OnComplete(landed)
            .KeepWhenComplete();
    }
}

} // namespace Activity::CollectCard

using Activity::CollectCard::UIPanel_CardGroup;

// --- Overview, with its shop ---

void UIPanel_CardGroup_Love::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("UIPanel_CardGroup", m_cardGroup);
    fields.Add("t_title", t_title);
    fields.Add("infolist", infolist);
    fields.Add("btn_shop", btn_shop);
    fields.Add("cardShopContainer", cardShopContainer);
    fields.Add("cardShopContent", cardShopContent);
    fields.Add("cardShopItemComponents", cardShopItemComponents);
    fields.Add("btn_Help", btn_Help);
    fields.Add("cardShopMaskBtn", cardShopMaskBtn);
    fields.Add("finalRewardGiftIcon", finalRewardGiftIcon);
    fields.Add("finalRewardContent", finalRewardContent);
    fields.Add("finalRewardIcon1", finalRewardIcon1);
    fields.Add("finalRewardIcon2", finalRewardIcon2);
    fields.Add("finalRewardNumText1", finalRewardNumText1);
    fields.Add("finalRewardNumText2", finalRewardNumText2);
}

// Sets up the inner widget, the buttons and the shop's offers. The inner widget is filled later,
// in OnShowUI.
void UIPanel_CardGroup_Love::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (m_cardGroup)
        m_cardGroup->InitPanel();
    // The button opens and closes the shop in turn, and `cardShopDisplayed` remembers which comes
    // next.
    if (btn_shop)
        btn_shop->Clicked.Subscribe(this, [this] {
            if (cardShopDisplayed) {
                cardShopDisplayed = false;
                HideCardShop();
            } else {
                cardShopDisplayed = true;
                // The last closing hid the container when its tween ended, so it must be shown
                // again before the content grows.
                hud::Show(cardShopContainer, true);
                ShowCardShop();
            }
        });
    if (cardShopMaskBtn)
        cardShopMaskBtn->Clicked.Subscribe(this, [this] {
            // The flag is cleared here too; otherwise the next tap on the shop's button would
            // close a shop already closed.
            cardShopDisplayed = false;
            HideCardShop();
        });
    if (btn_Help)
        btn_Help->Clicked.Subscribe(this, [] {
            UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_CollectCard_Help_" + Album().curSeason));
        });
    if (finalRewardGiftIcon)
        finalRewardGiftIcon->Clicked.Subscribe(this, &UIPanel_CardGroup_Love::ToggleFinalRewardCard);

    cardShopItems.clear();
    const std::string offers =
        RemoteConfigSystem::Instance().GetRemoteConfig_String("collectCardShop", "collectCardShop", false);
    // Text that does not parse, or is not a list, leaves the shop without offers.
    if (const auto list = engine::Json::TryParse(offers); list && list->IsArray()) {
        for (const engine::Json& offer : list->Items())
            cardShopItems.push_back(CardShopItem::FromJson(offer));
    }
    // Offers and their widgets are paired by position, and whichever list is longer has its rest
    // passed over.
    for (std::size_t i = 0; i < cardShopItemComponents.size() && i < cardShopItems.size(); ++i) {
        if (cardShopItemComponents[i])
            cardShopItemComponents[i]->RefreshItem(
                cardShopItems[i], Guard(this, [this](const CardShopItem& item) { BuyCardAction(item); }));
    }
}

// The groups' tiles come a frame after the panel shows, and their pictures a frame after them.
void UIPanel_CardGroup_Love::RowsToShow(pictures_ahead::Rows& rows) {
    // Must be the same name that RefreshPanel instantiates, or the wrong template would be read
    // ahead.
    rows.Template("Item_CardGroup_" + Album().curSeason);
    for (const auto& [name, group] : Album().cur_cardGroupDic())
        rows.Picture(Album().GetSpriteNameWithAtlas ? Album().GetSpriteNameWithAtlas(group.groupName)
                                                    : group.groupName);
}

// AddEvent comes before RefreshPanel, since the refresh raises the event for the red dots and this
// panel must already be listening. The final rewards come last, as their icons are waited for.
Routine UIPanel_CardGroup_Love::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    hud::WriteTerm(t_title, "Obj/Name/" + Album().curSeason);
    if (m_cardGroup) {
        m_cardGroup->AddEvent();
        m_cardGroup->RefreshPanel();
    }
    co_await RenderFinalRewards();
}

Routine UIPanel_CardGroup_Love::OnHideUI() {
    // Done before the base's hiding, so that no tick of the timer writes to the panel on its way
    // out.
    if (m_cardGroup)
        m_cardGroup->RemoveEvent();
    co_await UIPanelBase::OnHideUI();
}

// Swaps credits for a pack and gems. Too few credits, or a panel already hiding, make the tap do
// nothing, so a second tap during the hiding buys no second pack.
void UIPanel_CardGroup_Love::BuyCardAction(const CardShopItem& item) {
    if (IsHiding || Album().GetCreditCoins() < item.Cost)
        return;
    // Copied before the panel is hidden, as the reference may lead into the panel's own list.
    const CardShopItem bought = item;
    HideCardShop();
    HideSelf();
    // The credits, the gems and the pack's cards reach the store in one commit.
    CollectCardSystem_Forest::GivePack(
        bought.Pack,
        [&bought] {
            // The cost is taken by adding its negative. This step holds `bought` by reference, so
            // it must run before BuyCardAction returns; the closing step captures nothing and may
            // run later.
            Album().AddCreditCoins(-bought.Cost);
            Currencies::Credit(CurrencyID::Premium, bought.Gems, EnumEconEarnType::COLLECT);
        },
        [] { EventManager::ExecuteEvent(CollectCardSystem::Event_OpenCardGroupPanel); });
}

// Grows the body from nothing to 1.1 in 0.3 seconds and settles it at 1 in 0.1 more. A body with a
// canvas group fades in during the first part.
void UIPanel_CardGroup_Love::Open(const Ref<SceneObject>& body) {
    if (!body)
        return;
    const auto group = body->GetComponent<engine::CanvasGroup>();
    body->SetLocalScale(Vector3(0));
    if (group)
        group->alpha = 0;
    auto sequence = Tweens::Sequence(body).Append(Tweens::Scale(body, 1.1f, 0.3f).SetEase(Ease::OutBack));
    if (group)
        sequence.Join(Tweens::Fade(group, 1, 0.3f));
    sequence.Append(Tweens::Scale(body, 1, 0.1f));
}

// Shrinks and fades the body in 0.25 seconds. `toHide` goes only after that, or the animation
// would not be seen; it may be the body itself or an object around it.
void UIPanel_CardGroup_Love::Close(const Ref<SceneObject>& body, const Ref<SceneObject>& toHide) {
    if (!body)
        return;
    const auto group = body->GetComponent<engine::CanvasGroup>();
    auto sequence = Tweens::Sequence(body).Append(Tweens::Scale(body, 0, 0.25f).SetEase(Ease::InBack));
    if (group)
        sequence.Join(Tweens::Fade(group, 0, 0.25f));
    sequence.OnComplete([toHide] { hud::Show(toHide, false); });
}

void UIPanel_CardGroup_Love::ShowCardShop() {
    Open(cardShopContent);
}

void UIPanel_CardGroup_Love::HideCardShop() {
    Close(cardShopContent, cardShopContainer);
}

// The object's own active state serves as the flag here, which works because Close switches it off
// at its end.
void UIPanel_CardGroup_Love::ToggleFinalRewardCard() {
    if (!finalRewardContent)
        return;
    if (finalRewardContent->IsActive()) {
        Close(finalRewardContent, finalRewardContent);
    } else {
        // Close left it inactive, so it is switched on before Open animates it.
        finalRewardContent->SetActive(true);
        Open(finalRewardContent);
    }
}

// Shows at most the first two final rewards. Each count is written once its icon has been made.
Task<> UIPanel_CardGroup_Love::RenderFinalRewards() {
    const RewardPackContainer* final = Album().totalRewardDic.Find("final");
    if (!final)
        co_return;
    // Copied, as the loop waits for icons while the dictionary may change.
    const std::vector<RewardPack> rewards = final->Rewards;
    const std::pair<Ref<Component_Overlay_DrawnObjectIcon>, Ref<engine::Text>> slots[] = {
        {finalRewardIcon1, finalRewardNumText1}, {finalRewardIcon2, finalRewardNumText2}};
    for (std::size_t i = 0; i < rewards.size() && i < 2; ++i) {
        const auto [icon, count] = slots[i];
        if (icon)
            co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(rewards[i].Name()), icon,
                                                        true);
        if (IsDestroyed())
            co_return;
        hud::Write(count, "X" + std::to_string(rewards[i].Num));
    }
}

// --- Page ---

void UIPanel_CollectCard_Love::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("uiPanel_CollectCard", uiPanel_CollectCard);
    fields.Add("t_title", t_title);
    fields.Add("btn_shop", btn_shop);
}

void UIPanel_CollectCard_Love::OnInitUI() {
    if (uiPanel_CollectCard)
        uiPanel_CollectCard->InitPanel();
    UIPanelBase::OnInitUI();
    int page = 0;
    // Numbers the groups from 0 in the dictionary's order, the same order in which the inner page
    // lists its own; ChangeTitle looks them up by that number.
    for (const auto& [name, group] : Album().cur_cardGroupDic())
        m_CardData.Set(page++, group);
}

// The faces of the group's cards come frames after their slots are filled.
void UIPanel_CollectCard_Love::RowsToShow(pictures_ahead::Rows& rows) {
    if (const auto data = DataAs<UIPanel_CollectCardData_Love>())
        ReadCardsOf(data->groupName, rows);
}

// The page and its title are set before the base's showing step is awaited.
Routine UIPanel_CollectCard_Love::OnShowUI() {
    if (const auto data = DataAs<UIPanel_CollectCardData_Love>()) {
        if (uiPanel_CollectCard)
            uiPanel_CollectCard->RefreshPanel(data->groupName);
        if (const CardGroupData* group = Album().cardGroupDic.Find(data->groupName))
            hud::WriteTerm(t_title, group->key_GroupName);
    }
    co_await UIPanelBase::OnShowUI();
}

// A page number without a group leaves the title as it is.
void UIPanel_CollectCard_Love::ChangeTitle(int page) {
    if (const CardGroupData* group = m_CardData.Find(page))
        hud::WriteTerm(t_title, group->key_GroupName);
}

// --- One card ---

void UIPanel_CollectCardDetail::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_bgClose", btn_bgClose);
    fields.Add("item_CollectCard", item_CollectCard);
}

void UIPanel_CollectCardDetail::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_bgClose)
        btn_bgClose->Clicked.Subscribe(this, &UIPanel_CollectCardDetail::HideSelf);
}

Routine UIPanel_CollectCardDetail::OnShowUI() {
    // A card name that the album does not know leaves the widget unfilled, but the panel still
    // shows.
    if (const auto data = DataAs<UIPanelData_CollectCardDetail>(); data && item_CollectCard) {
        if (const CollectCardDefinition* card = Album().totalCardDic.Find(data->cardName)) {
            item_CollectCard->InitCard(*card);
            item_CollectCard->RefreshCard({}, true);
        }
    }
    co_await UIPanelBase::OnShowUI();
}

// The hiding takes a single frame, with no animation.
Routine UIPanel_CollectCardDetail::HideTween() {
    co_await WaitFrame();
}

void UIPanel_ShowCollectCard::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("text_title", text_title);
    fields.Add("btn_bgClose", btn_bgClose);
    fields.Add("item_CollectCard", item_CollectCard);
    fields.Add("text_continue", text_continue);
}

void UIPanel_ShowCollectCard::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_bgClose)
        btn_bgClose->Clicked.Subscribe(this, &UIPanel_ShowCollectCard::HideSelf);
}

Routine UIPanel_ShowCollectCard::OnShowUI() {
    hud::WriteTerm(text_title, "Obj/CollectCards/NewCard");
    hud::WriteTerm(text_continue, "Obj/Chain/DiacoverDescribe4");
    if (const auto data = DataAs<UIPanelData_ShowCollectCard>(); data && item_CollectCard) {
        // The card is looked up by name at each showing, so the opening data needs to carry only
        // the name.
        if (const CollectCardDefinition* card = Album().totalCardDic.Find(data->cardName)) {
            item_CollectCard->InitCard(*card);
            item_CollectCard->RefreshCard({});
        }
    }
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_ShowCollectCard::HideTween() {
    co_await WaitFrame();
}

// --- Pack ---

void UIPanel_OpenCardPakage_Love::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("uIPanel_OpenCardPakage", uIPanel_OpenCardPakage);
    fields.Add("trans_card", trans_card);
}

void UIPanel_OpenCardPakage_Love::OnInitUI() {
    if (uIPanel_OpenCardPakage)
        uIPanel_OpenCardPakage->InitPanel();
    UIPanelBase::OnInitUI();
}

// A pack that was granted before it is opened, as after a restart, has its cards known from the start: their faces
// show one a frame as it opens. Those of a pack drawn as it opens are not known before.
void UIPanel_OpenCardPakage_Love::RowsToShow(pictures_ahead::Rows& rows) {
    const auto data = DataAs<UIPanel_OpenCardPakageData>();
    if (!data || !data->grantedPack)
        return;
    for (const std::string& card : data->grantedPack->cards)
        rows.Picture(card);
}

// Hands the opening data to the inner widget, which sets itself to a closed pack before the base's
// showing step.
Routine UIPanel_OpenCardPakage_Love::OnShowUI() {
    if (trans_card)
        trans_card->SetLocalScale(Vector3(1));
    if (const auto data = DataAs<UIPanel_OpenCardPakageData>(); data && uIPanel_OpenCardPakage)
        uIPanel_OpenCardPakage->RefreshPanel(data->cardPackName, data->openPackAction, data->claimPackAction,
                                             data->grantedPack);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_OpenCardPakage_Love::HideTween() {
    co_await WaitFrame();
}

// --- Completions ---

void UIPanel_CompleteCardGroup_Love::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("uIPanel_CompleteCardGroup", uIPanel_CompleteCardGroup);
}

void UIPanel_CompleteCardGroup_Love::OnInitUI() {
    if (uIPanel_CompleteCardGroup)
        uIPanel_CompleteCardGroup->InitPanel();
    UIPanelBase::OnInitUI();
}

// The group's cards turn up one a frame once the panel shows.
void UIPanel_CompleteCardGroup_Love::RowsToShow(pictures_ahead::Rows& rows) {
    if (const auto data = DataAs<UIPanel_CompleteCardGroupData>())
        ReadCardsOf(data->groupName, rows);
}

// The base's showing is awaited first, unlike in the page panel, because the refresh is itself the
// animation and ends with the claim.
Routine UIPanel_CompleteCardGroup_Love::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    if (const auto data = DataAs<UIPanel_CompleteCardGroupData>(); data && uIPanel_CompleteCardGroup)
        co_await uIPanel_CompleteCardGroup->RefreshPanel(data->groupName);
}

void UIPanel_CompleteTotal_Love::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("cardContainer", cardContainer);
    fields.Add("slider", slider);
    fields.Add("topRoot", topRoot);
    fields.Add("giftIcon", giftIcon);
    fields.Add("closePanel", closePanel);
}

void UIPanel_CompleteTotal_Love::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (closePanel)
        closePanel->Clicked.Subscribe(this, &UIPanel_CompleteTotal_Love::HideSelf);
}

// Every card of the album, laid out once the panel shows.
void UIPanel_CompleteTotal_Love::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template("Item_CollectCard_Small");
    for (const auto& [name, card] : Album().GetCurSeasonCommonCardDic())
        rows.Picture(card.cardName);
}

Routine UIPanel_CompleteTotal_Love::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    co_await RefreshPanel();
}

Task<> UIPanel_CompleteTotal_Love::RefreshPanel() {
    // The same cards as the album's completion asks for.
    const auto cards = Album().GetCurSeasonCommonCardDic();
    std::vector<Task<Ref<SceneObject>>> creations;
    // All creations are started before any is awaited, so the loads overlap instead of queueing
    // one behind another.
    for (int n = 0; n < cards.Count(); ++n)
        creations.push_back(AddressableSystem::Instance().InstantiateAsync("Item_CollectCard_Small", cardContainer));
    std::vector<Ref<SceneObject>> created;
    // Awaited in the order they were started, whichever finishes first, so `created[i]` belongs to
    // the i-th card.
    for (Task<Ref<SceneObject>>& creation : creations)
        created.push_back(co_await creation);
    if (IsDestroyed())
        co_return;
    std::size_t i = 0;
    for (const auto& [name, card] : cards) {
        // `created` has one entry for each card of the same local dictionary, so the index stays
        // in range. A failed creation only skips its card.
        const Ref<SceneObject>& object = created[i++];
        if (const auto widget = object ? object->GetComponentInChildren<Item_CollectCard_Simple>() : nullptr)
            widget->InitAndRefreshCard(card);
    }
    // The bar fills before the reward is taken, and a panel destroyed meanwhile stops short of the
    // claim.
    co_await AnimateSlider(1, 0.5f);
    if (IsDestroyed())
        co_return;
    hud::Show(giftIcon, false);
    hud::Show(topRoot, false);
    if (Album().totalRewardDic.Contains("final"))
        QzSaveLoad::SaveTogether([] { Album().ClaimFinalReward(); });
    // Shown last, so that this button cannot close the panel before the claim has been made.
    hud::Show(closePanel, true);
}

Task<> UIPanel_CompleteTotal_Love::AnimateSlider(float targetValue, float duration) {
    return FillBar(slider, targetValue, duration);
}

// --- Nested scrolling ---

void DoubleScrollView::OnEnabled() {
    // The search starts at the parent, so that a scroll view on this very object is not taken for
    // the outer one. Without an outer view the drag handlers below do nothing.
    _outerScrollView = Object()->Parent() ? Object()->Parent()->GetComponentInParent<engine::ScrollView>() : nullptr;
}

// The start, the moves and the end of a drag are all passed on, since the outer view needs the
// whole gesture to follow it and let go.
void DoubleScrollView::OnBeginDrag(engine::PointerEvent& event) {
    if (_outerScrollView)
        _outerScrollView->OnBeginDrag(event);
}

void DoubleScrollView::OnDrag(engine::PointerEvent& event) {
    if (_outerScrollView)
        _outerScrollView->OnDrag(event);
}

void DoubleScrollView::OnEndDrag(engine::PointerEvent& event) {
    if (_outerScrollView)
        _outerScrollView->OnEndDrag(event);
}

// The widgets inside the namespace are registered under their bare names, without the namespace.
REGISTER_COMPONENT_AS(Activity::CollectCard::UIPanel_CardGroup, "UIPanel_CardGroup");
REGISTER_COMPONENT_AS(Activity::CollectCard::UIPanel_CollectCard, "UIPanel_CollectCard");
REGISTER_COMPONENT_AS(Activity::CollectCard::UIPanel_CompleteCardGroup, "UIPanel_CompleteCardGroup");
REGISTER_COMPONENT_AS(Activity::CollectCard::UIPanel_OpenCardPakage, "UIPanel_OpenCardPakage");
REGISTER_COMPONENT(UIPanel_CardGroup_Love);
REGISTER_COMPONENT(UIPanel_CollectCard_Love);
REGISTER_COMPONENT(UIPanel_CollectCardDetail);
REGISTER_COMPONENT(UIPanel_ShowCollectCard);
REGISTER_COMPONENT(UIPanel_OpenCardPakage_Love);
REGISTER_COMPONENT(UIPanel_CompleteCardGroup_Love);
REGISTER_COMPONENT(UIPanel_CompleteTotal_Love);
REGISTER_COMPONENT(DoubleScrollView);
