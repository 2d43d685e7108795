/*
 * Builds a row of reward cards after a won level, keeps track of which ones are chosen, and hands
 * them over on the way home. RefreshRewards awaits the cards one by one, so the order of its calls
 * is the order on screen. Cards report back through the Select and Remove methods, which keep the
 * chosen lists and the counter text in step. Nothing chosen is paid out until Continue, which runs
 * once however the panel is left; only a timed chest with free space goes to the inventory while
 * the cards are built.
 */
#include "match3/bridge/ui_panel_match3_select_reward.h"

#include "camp/victory_chests/victory_chest_manager.h"
#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/tween/tweens.h"
#include "events/points/activity_system_mushroom.h"
#include "events/weekend/activity_system_weekend.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/level/level_controller.h"
#include "settings/text/script_localization.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::Tweens, match3::LevelController, match3::PropsType;
using Panel = UIPanel_Match3_SelectReward;
using Kind = Match3SelectRewardType;

REGISTER_COMPONENT(UIPanel_Match3_SelectReward);

namespace {

// The same distance serves both ends of the slide: the block waits at y = 75.75 and rests at y =
// -75.75.
constexpr float kTopHiddenY = 75.75f;
constexpr float kTopTweenSeconds = 0.3f;

// A draw from weights by the rule of the reward rows: walk the list taking each weight off, and stop below 1.
int DrawWeighted(const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights)
        total += weight;
    // An empty list or weights that add up to nothing give -1, which callers have to test before
    // using it as an index.
    if (total < 1)
        return -1;
    int r = Globals::RandomInt(0, total - 1);
    // With weights {2, 3} a draw of 2 leaves 0 after the first entry and stops at index 0. A draw
    // of 3 leaves 1, goes on to -2 and stops at index 1.
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 1)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// Works for any row type with a Reward and a Weight. The order is kept, so an index drawn from the
// result also fits a price list built from the same row.
template <class Entry>
std::vector<std::pair<RewardPackItem, int>> Weighted(const std::vector<Entry>& entries) {
    std::vector<std::pair<RewardPackItem, int>> list;
    for (const Entry& entry : entries)
        list.emplace_back(entry.Reward, entry.Weight);
    return list;
}

} // namespace

void Panel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("topTweenRoot", topTweenRoot);
    fields.Add("titleText", titleText);
    fields.Add("tipText", tipText);
    fields.Add("continueBtn", continueBtn);
    fields.Add("continueBtnText", continueBtnText);
    fields.Add("grid", grid);
    fields.Add("bar", bar);
}

void Panel::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (_maskCloseBtn)
        _maskCloseBtn->Clicked.Clear(); // a tap beside the cards does nothing
    continueBtn->Clicked.Clear();
    continueBtn->Clicked.Subscribe(this, &Panel::Continue);
    // The bar under the cards stands only while they scroll, as its thumb does.
    if (const Ref<engine::ScrollView> view = grid->GetComponentInParent<engine::ScrollView>()) {
        if (const Ref<SceneObject> track = view->Object()->Find("Scrollbar")) {
            // Track and thumb are captured by value, so the handler does not search for them again
            // on each scroll.
            const Ref<SceneObject> thumb = track->Find("Thumb");
            view->Scrolled.Subscribe(this, [track, thumb](engine::Vector2) { track->SetActive(thumb->IsActive()); });
        }
    }
}

// Loads the panel and then the card into the pool ahead of use. The pool is tested after the first
// wait because it may have gone by then, and a card that could not be loaded simply ends the
// preparation.
Task<> Panel::Prepare() {
    const Ref<UIPoolManager> pool = UIPoolManager::Instance();
    co_await pool->Prepare(kName);
    const Ref<SceneObject> card = pool ? co_await pool->Prepare(kSlotName) : nullptr;
    if (const Ref<Match3_SelectRewardSlot> slot = card ? card->GetComponent<Match3_SelectRewardSlot>() : nullptr)
        slot->ReadFacesAhead();
}

// The cards are built before the base show runs, so the panel does not appear with an empty row.
Routine Panel::OnShowUI() {
    co_await RefreshRewards();
    co_await UIPanelBase::OnShowUI();
}

// The back key hides the top panel without a tap: leaving this way is a "Continue", so that the level is always left
// and nothing chosen is lost.
Routine Panel::OnHideUI() {
    // Continue sets m_continued before it hides the panel, so a hide that it started itself does
    // not call it a second time here.
    if (!m_continued)
        Continue();
    co_await UIPanelBase::OnHideUI();
}

// The top block slides by its anchored position, down from above the screen's edge and back.
void Panel::SlideTop(float fromY, float toY, bool overshoot) {
    // A slide still running on the block is stopped first; otherwise two tweens would write its
    // position in turn.
    Tweens::KillOn(topTweenRoot);
    const Ref<engine::RectTransform> rect = topTweenRoot->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, fromY});
    const engine::Tween slide = Tweens::Value(topTweenRoot, fromY, toY, kTopTweenSeconds,
                                              [rect](float y) { rect->SetAnchoredPosition({0, y}); });
    if (overshoot)
        slide.SetEase(Ease::OutBack);
}

float Panel::ShowTween() {
    SlideTop(kTopHiddenY, -kTopHiddenY, true);
    return ShowTween_HalfUI();
}

Routine Panel::HideTween() {
    // Starts from where the block is now, so closing in the middle of the opening slide does not
    // make it jump.
    SlideTop(topTweenRoot->GetComponent<engine::RectTransform>()->AnchoredPosition().y, kTopHiddenY, false);
    co_await HideTween_HalfUI();
}

// --- Building the cards ---

Task<> Panel::RefreshRewards() {
    selectedRewards.clear();
    selectedMatch3Rewards.clear();
    selectedRewardsWithoutChestRoom.clear();
    totalRewardCount = 0;
    // The slots' counter is static and shared by all cards, so it has to go back to 0 before the
    // first card of a new row is made.
    Match3_SelectRewardSlot::tempIndex = 0;

    // The current level has already moved past the one just won: with level 12 current, the
    // rewards are those of level 11.
    const int wonLevel = LevelController::CurrentLevel() - 1;
    rewards = Match3RewardManager::Instance().GetRewardByIndex(wonLevel);
    // Without a reward row there is nothing to choose, so the level is left at once.
    if (!rewards) {
        Continue();
        RefreshTip();
        co_return;
    }

    // When the event is not playing the loop runs over an empty list, so no cards are added and
    // the total stays as it is.
    for (const RewardPackItem& item : ActivitySystem_Mushroom::Instance().ActivityState_ == ActivityState::Playing
                                          ? ActivitySystem_Mushroom::Instance().GetRandomReward()
                                          : std::vector<RewardPackItem>{}) {
        ++totalRewardCount;
        co_await AddItemCard(item, 0, Kind::Free);
    }
    if (ActivitySystem_Weekend::Instance().IsPlaying()) {
        for (const RewardPackItem& item : ActivitySystem_Weekend::Instance().GetMatch3Reward()) {
            ++totalRewardCount;
            co_await AddItemCard(item, 0, Kind::Free);
        }
    }
    co_await OfferTimedChest();

    if (const PropsType extra = Match3RewardManager::Instance().GetDifficultyExtraReward(wonLevel);
        extra != PropsType::None) {
        ++totalRewardCount;
        const Ref<Match3_SelectRewardSlot> card = co_await NewCard();
        if (card)
            card->Init(extra, 0, Kind::Free, Bind(this, &Panel::SelectDifficultyReward),
                       Bind(this, &Panel::RemoveDifficultyReward), nullptr, true);
    }

    const Match3Reward& row = *rewards;
    co_await OfferList(Weighted(row.SPFreeReward), row.SPFreeRangeI.Random(), Kind::Free, {});
    co_await OfferList(Weighted(row.FreeEggReward), row.FreeEggRangeI.Random(), Kind::Free, {});
    co_await OfferList(Weighted(row.FreeObjReward), row.FreeObjRangeI.Random(), Kind::Free, {});
    // Prices are collected in the order of RareReward, and OfferList uses one drawn index for both
    // the reward and its price. Sorting or filtering one list alone would charge the wrong amount.
    std::vector<int> prices;
    for (const Match3RareReward& rare : row.RareReward)
        prices.push_back(rare.Gems);
    co_await OfferList(Weighted(row.RareReward), row.RareRangeI.Random(), Kind::CostGems, prices);
    // A row wider than the screen opens at its first card, with the rest to scroll to, rather than cut at both ends;
    // a right-to-left language puts the first card at the right end.
    if (const Ref<engine::ScrollView> view = grid->GetComponentInParent<engine::ScrollView>())
        view->SetHorizontalPosition(MirrorForRightToLeft::IsMirroredAt(*grid) ? 1.0f : 0.0f);
    RefreshTip();
}

Task<> Panel::OfferTimedChest() {
    const std::vector<std::string>& basic = rewards->TimedChests_BasicSize;
    if (basic.empty())
        co_return;
    const auto tier = static_cast<size_t>(VictoryChestManager::GetCurrentTierIndex());
    const std::vector<std::string>& big = rewards->TimedChests_BigSize;
    // A big chest needs both the lucky draw and an entry for the tier: at tier 2 with only two big
    // chests listed, the basic one is taken even after a lucky draw. The basic list has to cover
    // every tier that can occur.
    const bool isBig = Globals::Chance(Globals::k_rareEggChance);
    const std::string name = isBig && tier < big.size() ? big[tier] : basic.at(tier);
    Shared<MatchObjectDefinition> definition;
    // A name without a definition offers no chest, and the total is not raised for it.
    if (!MatchObjectDefinition::TryGetValue(name, definition))
        co_return;
    ++totalRewardCount;
    const RewardPackItem chest(definition->PrefabName, 1);
    // With room the chest goes into the inventory right here and is entered only in
    // selectedRewards. Putting it into selectedRewardsWithoutChestRoom as well would make Continue
    // give it twice. With no room it is a priced card, and if chosen it enters both lists and is
    // handed over by Continue.
    if (VictoryChestManager::IsThereFreeSpace()) {
        selectedRewards.push_back(chest);
        co_await AddItemCard(chest, 0, Kind::ForceChoose);
        VictoryChestManager::AddNewChestToInventory(name);
    } else {
        co_await AddItemCard(chest, definition->OnTapGemCost, Kind::ChestRoomFull);
    }
}

Task<> Panel::OfferList(std::vector<std::pair<RewardPackItem, int>> weighted, int count, Kind kind,
                        std::vector<int> prices) {
    if (weighted.empty())
        co_return;
    totalRewardCount += count;
    std::vector<int> weights;
    for (const auto& entry : weighted)
        weights.push_back(entry.second);
    // Drawn entries are not taken out of the list, so the same reward can appear on several cards.
    for (int n = 0; n < count; ++n) {
        const int index = DrawWeighted(weights);
        if (index < 0)
            co_return;
        const int price = prices.empty() ? 0 : prices.at(static_cast<size_t>(index));
        co_await AddItemCard(weighted.at(static_cast<size_t>(index)).first, price, kind);
    }
}

Task<Ref<Match3_SelectRewardSlot>> Panel::NewCard() {
    const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kSlotName, grid);
    // The panel can be destroyed while the card is being spawned, so callers have to expect null.
    // Cards made here are kept in m_cards for Continue to lock.
    if (!object || IsDestroyed())
        co_return nullptr;
    const Ref<Match3_SelectRewardSlot> card = object->GetComponent<Match3_SelectRewardSlot>();
    card->panel = Ref(this);
    m_cards.push_back(card);
    co_return card;
}

// The item is taken by value so that the coroutine holds its own copy across the wait in NewCard.
Task<> Panel::AddItemCard(RewardPackItem item, int gems, Kind kind) {
    const Ref<Match3_SelectRewardSlot> card = co_await NewCard();
    if (card)
        card->Init(item, gems, kind, Bind(this, &Panel::SelectReward), Bind(this, &Panel::RemoveReward), nullptr,
                   false);
}

// --- Choosing ---

void Panel::SelectReward(const RewardPackItem& item) {
    if (!item.IsValid())
        return;
    selectedRewards.push_back(item);
    selectedRewardsWithoutChestRoom.push_back(item);
    RefreshTip();
    bar->Update_Fill(false);
}

void Panel::RemoveReward(const RewardPackItem& item) {
    if (!item.IsValid())
        return;
    // Removes at most one match from each list, so of two equal rewards the other stays chosen.
    // The lists are searched separately because a chest held only in selectedRewards shifts the
    // positions.
    for (auto* list : {&selectedRewards, &selectedRewardsWithoutChestRoom}) {
        if (const auto found = std::ranges::find(*list, item); found != list->end())
            list->erase(found);
    }
    RefreshTip();
}

// Boosters have their own list because Continue hands them to the match-3 stock and not to the
// reward pack system.
void Panel::SelectDifficultyReward(PropsType kind) {
    if (kind == PropsType::None)
        return;
    selectedMatch3Rewards.push_back(kind);
    RefreshTip();
    bar->Update_Fill(false);
}

void Panel::RemoveDifficultyReward(PropsType kind) {
    if (kind == PropsType::None)
        return;
    if (const auto found = std::ranges::find(selectedMatch3Rewards, kind); found != selectedMatch3Rewards.end())
        selectedMatch3Rewards.erase(found);
    RefreshTip();
}

void Panel::RefreshTip() {
    hud::WriteTerm(continueBtnText, "Script/Button_Continue");
    hud::WriteTerm(titleText, "Misc/BringHomeMenu_Header");
    // Both counts are captured by value, so the text stays at the numbers of this moment, for
    // example 2/5. Every change to the choice therefore has to call RefreshTip again.
    hud::WriteLocalized(tipText, [chosen = selectedRewardCount(), total = totalRewardCount] {
        return engine::Format("{0}{1}/{2}", ScriptLocalization::Get("SceneUI/LevelReward/ChooseItem/Chose"), chosen,
                              total);
    });
}

// --- Going home ---

void Panel::Continue() {
    if (std::exchange(m_continued, true))
        return; // a second tap while the panel goes
    // Cards are locked before the lists are read, so that the choice is settled when it is paid
    // out.
    for (const Ref<Match3_SelectRewardSlot>& card : m_cards) {
        if (card)
            card->Lock();
    }
    // Gems were taken and given back as cards were chosen; only what stays spent is spending.
    if (m_gemsSpent > 0)
        Currencies::ReportSpend(CurrencyID::Premium, m_gemsSpent);
    // This list leaves out a chest that already has its place in the inventory.
    if (!selectedRewardsWithoutChestRoom.empty())
        RewardPackSystem::Instance().GiveReward(selectedRewardsWithoutChestRoom, false, "", false, nullptr);
    if (!selectedMatch3Rewards.empty())
        Match3ItemManager::Instance().AddItems(selectedMatch3Rewards);
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    // Leaving after the win adds one life, except while lives are unlimited.
    if (!lives.InInfiniteEnergy())
        lives.AddEnergy(1, true);
    // When the back key led here through OnHideUI the panel is already on its way out and must not
    // be hidden again.
    if (!IsHiding)
        UISystem::Instance().HideUI(Ref<UIBase>(this));
    // Comes last, after the rewards and the life have been handed over.
    LevelController::ExitMatch3Level();
}
