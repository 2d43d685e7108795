/*
 * Connects the pass's state to what the screen shows of it. Questions are answered afresh from
 * `BattlePassActivity` or the stored keys, so no copy here can go stale. The button and the panel
 * are looked up anew for each use, and either may be absent. Changes go through the pass first and
 * to an open panel after.
 */
#include "events/battle_pass/battle_pass_system.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item.h"
#include "engine/canvas/ui.h"
#include "engine/render/renderer.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_hud_entry.h"
#include "events/battle_pass/battle_pass_keys.h"
#include "events/battle_pass/panels/ui_panel_battle_pass.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

namespace {

// Where the creature stands in the button.
const Vector3 kCreaturePlace{-4.2f, 7.8f, 0};
// Its place in the chain of the last gold reward, counted from 1.
constexpr int kCreatureChainPlace = 5;
constexpr auto kAboveTheBoard = "Flying Shadows";

// Null when the main panel has no such button at the moment, so callers test it.
Ref<BattlePassHudEntry> Entry() {
    return hud::FindEntry(BattlePassHudEntry::kButton).As<BattlePassHudEntry>();
}

// Null unless the pass panel is there; the callers then leave out the screen's part of their work.
Ref<UIPanel_BattlePass> OpenPanel() {
    return UISystem::Instance().TryGetUI<UIPanel_BattlePass>(UIPanel_BattlePass::kName);
}

} // namespace

// --- The button on the main panel ---

Task<> BattlePassSystem::ShowOrHideSystem() {
    const Ref<BattlePassHudEntry> entry = Entry();
    if (!entry)
        co_return;
    if (!BattlePassActivity::Instance().IsOpen()) {
        hud::Show(entry->Object(), false);
        co_return;
    }
    hud::Show(entry->Object(), true);
    // The icon's place is optional: without it the button still shows, with its progress.
    if (const auto& icon = entry->battlePassDrawnObjectIcon) {
        icon->Object()->SetLocalPosition(kCreaturePlace);
        co_await DrawnObject::CreateIcon_ForUIAsync(GetPreviewMonsterPrefab(), icon, false, true);
    }
    // Comes last and finds the button by name again, since the main panel may have changed while
    // the creature's icon was loading.
    RefreshBattlePassContainer();
}

void BattlePassSystem::RefreshBattlePassContainer() {
    hud::RefreshEntry(BattlePassHudEntry::kButton);
}

void BattlePassSystem::ClickBattlePassBtn() {
    UIPanel_BattlePass::OpenPass();
}

// --- What the panels ask ---

std::string BattlePassSystem::GetPreviewMonsterPrefab() const try {
    // The body is a function try block, so a lookup that throws gives an empty name and does not
    // stop the button or panel that asked.
    const std::vector<Shared<RewardItem>> rewards = BattlePassActivity::Instance().GetRewardPays();
    if (rewards.empty() || !rewards.back())
        return {};
    const std::string& name = rewards.back()->PrefabName();
    Shared<MatchObjectDefinition> definition;
    // Falls through to the reward's own name both when it has no definition and when its chain has
    // no fifth member.
    if (MatchObjectDefinition::TryGetValue(name, definition) && definition) {
        if (const auto fifth = DiscoveryChain::GetChainSiblingAtIndex(definition, kCreatureChainPlace))
            return fifth->PrefabName;
    }
    return name;
} catch (const std::exception&) {
    return {};
}

// The order of the tests decides which state shows. With 7 levels completed, level 8 is
// InsufficientLevel on both sides, gold pass or not; level 7 on the gold side is VipLock without
// the gold pass, and with it Ready until claimed.
BattlePassRewardState BattlePassSystem::JudgeLevelRewardCanCollect(int level, bool isUp) const {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    if (level > pass.GetCurrentLevel())
        return BattlePassRewardState::InsufficientLevel;
    if (isUp) {
        if (!pass.m_isPayGoldPass)
            return BattlePassRewardState::VipLock;
        return pass.GetReceivePayState(level) ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
    }
    return pass.GetReceiveNormalState(level) ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
}

// Same order of tests as for a level, but the threshold is the whole pass: at 29 of 30 levels both
// cards are still InsufficientLevel. What counts as taken is here a purchase, kept in one flag for
// each side.
BattlePassRewardState BattlePassSystem::JudgeLastRewardCanPay(bool isUp) const {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    if (pass.GetCurrentLevel() < BattlePassConfig::LEVEL_MAX)
        return BattlePassRewardState::InsufficientLevel;
    if (isUp) {
        if (!pass.m_isPayGoldPass)
            return BattlePassRewardState::VipLock;
        return pass.LastPayCardHasPaid_Pay ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
    }
    return pass.LastPayCardHasPaid_Normal ? BattlePassRewardState::AlreadyOpened : BattlePassRewardState::Ready;
}

int BattlePassSystem::GetCurrentRewardCount() const {
    return BattlePassActivity::Instance().GetReceivePayStateCount();
}

bool BattlePassSystem::HasShowBattlePassTutor() const {
    return BattlePassKeys::TutorPanelShown.Get();
}

// --- What they do ---

Task<> BattlePassSystem::SkipCurrentLevel() {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    // The clamp keeps a skip after the last level at 30: 30 + 1 = 31 becomes 30.
    const int level = std::clamp(pass.GetCurrentLevel() + 1, 0, BattlePassConfig::LEVEL_MAX);
    pass.SetLevel(level, true);
    // Saved before the panel is awaited, so that closing the game during the redraw does not lose
    // the skipped level.
    BattlePassActivity::SaveData();
    if (const Ref<UIPanel_BattlePass> panel = OpenPanel()) {
        co_await panel->RefreshData();
        // Tested a second time because the panel may have been closed while its data was
        // refreshed.
        if (panel)
            panel->ScrollViewToCurrentPos(false);
    }
}

void BattlePassSystem::ScrollToCurrentLevel() {
    if (const Ref<UIPanel_BattlePass> panel = OpenPanel())
        panel->ScrollViewToCurrentPos(false);
}

BattlePassSystem::BattlePassIconType BattlePassSystem::GetCurrentTaskIconType() const {
    return BattlePassActivity::Instance().GetCurrentTaskIconType();
}

// The sprite numbers do not follow the enum's order, so they cannot be computed from it:
// CreateStar has the value 2 but pictures GoldPassIcon3, and MergeAny has 3 but pictures
// GoldPassIcon7.
bool BattlePassSystem::GetCurrentTaskIconSpriteName(BattlePassIconType type, std::string& spriteName) {
    using enum BattlePassIconType;
    switch (type) {
    case HarvestAny: spriteName = "GoldPassIcon1"; break;
    case HarvestFromFlower: spriteName = "GoldPassIcon2"; break;
    case CreateStar: spriteName = "GoldPassIcon3"; break;
    case HealDeadland: spriteName = "GoldPassIcon4"; break;
    case MergeEggOrElf: spriteName = "GoldPassIcon5"; break;
    case MergeFlower: spriteName = "GoldPassIcon6"; break;
    case MergeAny: spriteName = "GoldPassIcon7"; break;
    default: spriteName.clear(); return false;
    }
    return true;
}

// --- The league chest's icon ---

void Component_NGUI_LeagueChest_Progress::Describe(Fields& fields) {
    fields.Add("itemIcon", itemIcon);
}

void Component_NGUI_LeagueChest_Progress::SetItemIcon(const std::string& itemId) {
    // The new icon replaces the reference held from an earlier call, and is null when none could
    // be made.
    requestedItemIcon = DrawnObject::CreateIcon_ForUI(itemId, itemIcon, false);
    if (!requestedItemIcon)
        return;
    // An icon can consist of several renderers; one left out would keep its old layer and could be
    // drawn beneath the board.
    for (const Ref<engine::Renderer>& renderer :
         requestedItemIcon->Object()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSortingLayer(kAboveTheBoard);
}

REGISTER_COMPONENT(Component_NGUI_LeagueChest_Progress);
