// The delivery of a paid pack: what the pack is decides what it grants, or which feature is told.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/in_app_message_system.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/user_layer.h"
#include "economy/bundles/bundle_service.h"
#include "economy/bundles/modal_timed_bundle.h"
#include "economy/currencies.h"
#include "economy/gift_pack_manager.h"
#include "economy/offers/general_pack_manager.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/premium_shop_system.h"
#include "engine/values/strings.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/mushroom/activity_system_mushroom.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/weekend/activity_system_weekend.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "services/analytics/econ_types.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/module/qz_services.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_rewards_panel.h"

namespace {

using Pack = Shared<PremiumCurrencyPackDefinition>;

constexpr const char* k_impactEffect = "ParticleRoot_ShopBuyImpact";
constexpr int k_premiumPassPoints = 500;

void SavePlayer() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

void ShowRewards(int gems, const std::vector<GiftReward>& gifts) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(
        gems, gifts, ScriptLocalization::Get("Dialogs/Level_UI_Reward"), "", "", UIShowLayer::Popup));
}

void ShowRewards(int gems, const std::vector<BundleItem>& items) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(
        gems, items, ScriptLocalization::Get("Dialogs/Level_UI_Reward"), "", "", UIShowLayer::Popup));
}

void CreditGems(int gems, EnumEconEarnType earnType) {
    Currencies::Credit(CurrencyID::Premium, gems, earnType);
}

// Frees the chests that the pack paid for: their locks drop and their countdowns go.
void UnlockChests(CategoryID category, const std::string& assetName = {}) {
    const auto chests = DrawnObject::CategoryObjects[category];
    for (const Ref<DrawnObject>& chest : chests) {
        if (!chest || (!assetName.empty() && engine::ToLower(chest->Definition->PrefabName) != assetName))
            continue;
        chest->TryRemoveLock(true);
        chest->DetachProgressBar();
    }
}

void StopBundleTimer(const std::string& id) {
    if (const Shared<IBundleService> bundles = QzServices::GetBundleService())
        bundles->StopBundleTimer(id);
}

// One premium land: its flag, its goal and the fog over it.
struct PremiumLandRow {
    const char* saveID;
    bool* purchased;
    Shared<Goal> (*goal)();
    void (InLevel_UIEventHandler::*unfog)();
};

const PremiumLandRow k_premiumLands[] = {
    {PremiumCurrencyPackDefinition::PremiumLand, &ShopSaveManager::DidPurchasePremiumLand,
     &GoalManager::GetPremiumLandGoal, &InLevel_UIEventHandler::CompletePremiumLandPurchase},
    {PremiumCurrencyPackDefinition::PremiumLand2, &ShopSaveManager::DidPurchasePremiumLand2,
     &GoalManager::GetPremiumLandGoal2, &InLevel_UIEventHandler::CompletePremiumLandPurchase2},
    {PremiumCurrencyPackDefinition::PremiumLand3, &ShopSaveManager::DidPurchasePremiumLand3,
     &GoalManager::GetPremiumLandGoal3, &InLevel_UIEventHandler::CompletePremiumLandPurchase3},
    {PremiumCurrencyPackDefinition::PremiumLand4, &ShopSaveManager::DidPurchasePremiumLand4,
     &GoalManager::GetPremiumLandGoal4, &InLevel_UIEventHandler::CompletePremiumLandPurchase4},
    {PremiumCurrencyPackDefinition::PremiumLand5, &ShopSaveManager::DidPurchasePremiumLand5,
     &GoalManager::GetPremiumLandGoal5, &InLevel_UIEventHandler::CompletePremiumLandPurchase5},
};

const PremiumLandRow* PremiumLandOf(const PremiumCurrencyPackDefinition& def) {
    for (const PremiumLandRow& land : k_premiumLands) {
        if (def.SaveID == land.saveID)
            return &land;
    }
    return nullptr;
}

void DeliverPremiumLand(const PremiumLandRow& land) {
    *land.purchased = true;
    SavePlayer();
    if (const Shared<Goal> goal = land.goal())
        goal->ForceComplete();
    if (const auto handler = InLevel_UIEventHandler::Instance())
        (handler.operator->()->*land.unfog)();
}

// Spawns one bought object near the centre of the screen and names it over its head.
Task<Ref<DrawnObject>> SpawnBought(std::string name, Vector3 center, bool withText) {
    const Ref<SceneObject> impact = co_await PrefabDB::GetPrefabAsync(k_impactEffect);
    const Ref<DrawnObject> spawned =
        co_await DrawnObject::CreateInFreeCell(name, impact, true, true, true, center, 0.5f, false);
    if (spawned && withText) {
        const auto definition = MatchObjectDefinition::GetDefinition(name);
        const std::string label = "+" + (definition ? definition->Name() : name) + "!";
        co_await FloatingText::CreateInfoText(label, InfoTextColorID::Green, spawned, TextAppearLocationID::Right);
    }
    co_return spawned;
}

void FollowLast(const Ref<DrawnObject>& last) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    camera->SetFollowTarget(last, true);
    camera->SetCameraCenterOffset(0, 0, 0, 0);
}

std::vector<GiftReward> Doubled(const std::vector<GiftReward>& gifts) {
    std::vector<GiftReward> twice = gifts;
    for (GiftReward& gift : twice)
        gift.num *= 2;
    return twice;
}

} // namespace

// --- The road ---

Task<> Billing::postProcessPurchase(Pack def) {
    try {
        co_await Deliver(def);
    } catch (const std::exception& error) {
        QzAnalyticsHelper::ExceptionEventTrack("pay_exception", error, "11111111");
        co_return;
    }
}

Task<> Billing::Deliver(Pack def) {
    // Stage 1: what the shops remember.
    if (def->IsTimedBundle()) {
        ShopSaveManager::PurchasedTimedBundleChest(def->SaveID);
    } else if (!PremiumLandOf(*def) && !def->IsStarterPack()) {
        ShopSaveManager::HardCoinPurchaseMade(*def);
        ShopSaveManager::PurchaseNow(*def);
    }

    // Stage 2: the battle pass's last-card offers, which are then delivered like any pack.
    if (def->IsBattlePassLastPayOffer_Pay())
        BattlePassActivity::Instance().BuyLastCardPayCB();
    else if (def->IsBattlePassLastPayOffer_Normal())
        BattlePassActivity::Instance().BuyLastCardNormalCB();

    // Stage 3: the pack's own delivery.
    if (def->IsSubscription()) {
        DailyPass::NewDailyPassPurchased(*def);
        CreditGems(DailyPass::Instance() ? DailyPass::Instance()->GemsPerDay() : 0, EnumEconEarnType::DAILY);
        DropBonusItemsFromGemPack(def);
        SavePlayer();
        if (!def->BundleItems.empty())
            ShowRewards(0, def->BundleItems);
        PremiumShopSystem::Instance().RefreshShowMainPanelTip();
    } else if (const PremiumLandRow* land = PremiumLandOf(*def)) {
        DeliverPremiumLand(*land);
    } else if (def->IsStarterPack()) {
        ShopSaveManager::DidPurchaseStarterPack = true;
        StopBundleTimer("starter_pack_bundle");
        UnlockChests(CategoryID::StarterBundle_1);
    } else if (def->IsBattlePassPayID()) {
        BattlePassActivity::Instance().OnPayGoldPass();
        if (def->IsPremiumBattlePassPayID()) {
            SaveUtils::SetBool("is_premium_pass", true);
            BattlePassActivity::Instance().SatisfyPointNum(k_premiumPassPoints);
        }
        BattlePassActivity::Instance().RefreshOpenPanel();
    } else if (def->IsMergeRush()) {
        ActivitySystem_FindTreasure::Instance().BuyGoldPassCallBack();
    } else if (def->IsWeekendPass()) {
        ActivitySystem_Weekend::Instance().BuyGoldPassCallBack();
    } else if (def->IsGrapeHarvest()) {
        ActivitySystem_GrapeHarvest::Instance().BuyGoldPassCallBack();
    } else if (def->IsMushroom()) {
        ActivitySystem_Mushroom::Instance().BuyGoldPassCallBack();
    } else if (def->IsEventShopProgressPass()) {
        ActivitySystem_EventShop::Instance().BuyProgressPass();
    } else if (def->IsWeekendPremiumLand()) {
        ActivitySystem_Weekend::Instance().BuyPremiumLandCallBack(def->SaveID);
    } else if (def->IsBabyDragonPack2()) {
        if (const auto hud = CommonUISystem::Instance()) {
            if (const Ref<Modal_TimedBundle> modal = hud->ModalTimedBundle.As<Modal_TimedBundle>())
                modal->AwardBundleContents();
        }
    } else if (def->IsFogChest()) {
        // only the common ending
    } else if (def->IsVuziBattlePassPremiumPass()) {
        co_await VuziShipBattlePassManager::Instance().PaySucessAction(def);
    } else if (def->IsGeneralPack()) {
        GeneralPackManager::Instance().OnPaySuccessAction(def);
    } else if (def->IsTimedBundle()) {
        const std::string id = engine::ToLower(def->SaveID);
        QzServices::GetDB()->SetInt(id, 2, false); // the bundle's state: bought
        StopBundleTimer(def->SaveID);
        UnlockChests(CategoryID::TreasureChests, id);
    } else if (def->IsInEventPack() || def->IsInElvesTowerPack() || def->IsInLeagueEventPack()) {
        UISystem::Instance().HideAllUI();
        CreditGems(def->NumberOfGems, EnumEconEarnType::IAP);
        if (def->NumberOfGems >= 1)
            EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
        if (def->NumberOfGems >= 1 || !def->BundleItems.empty())
            ShowRewards(def->NumberOfGems, def->BundleItems);
        DropBounsItemsFromEventPack(def);
    } else if (def->IsInAppMessagePack()) {
        UISystem::Instance().HideAllUI();
        InAppMessageSystem::Instance().GiveInAppMessageReward(def->Gifts(), def->Cost);
    } else if (def->IsPernamentPack()) {
        PremiumShopSystem::Instance().GivePayPermanentCardReward(*def);
    } else if (def->IsInAppMessage_PushUIPack()) {
        InAppMessageSystem::Instance().PushPack_PaySuccessCB(def->Gifts(), def->SaveID, def->SorrelID, def->Cost);
    } else if (GiftPackManager::IsGiftPack(def)) {
        UISystem::Instance().HideAllUI();
        GiftPackManager::Instance().PaySuccess(def);
    } else if (def->IsJigsawCyclePack()) {
        ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
        jigsaw.ClaimReward(jigsaw.Data_CyclePack.currentIndex);
        co_await GiveRewardPacks(def);
    } else if (def->IsEventShopCyclePack()) {
        ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
        shop.ClaimReward(shop.Data_CyclePack.currentIndex);
        co_await GiveRewardPacks(def);
    } else if (def->IsWeekendMergePack() || def->IsWeekendSpecialPack()) {
        co_await GiveRewardPacks(def);
    } else if (def->BundleItems.empty() && !def->HasGifts() && !def->RewardPackList.empty()) {
        co_await GiveRewardPacks(def);
    } else {
        co_await DeliverGemPack(def);
    }

    // Stage 4: the common ending.
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_PremiumPurchased, 1.0f);
    UserLayer::OnPaySuccess(*def);
    PremiumShopSystem::Instance().OnPaySuccessBilling(def->SorrelID);
}

Task<> Billing::GiveRewardPacks(Pack def) {
    co_await RewardPackSystem::Instance().GiveReward(def->RewardPackList, true, "", false);
}

// Gems, and the items or gifts that come with them, all twice over for a doubled pack.
Task<> Billing::DeliverGemPack(Pack def) {
    if (def->IsHomePack())
        UISystem::Instance().HideAllUI();
    else if (def->IsFindTreasure())
        UISystem::Instance().CloseUIPanel_StackFirst();
    const int factor = def->isDoubleReward ? 2 : 1;
    const int gems = def->NumberOfGems * factor;
    CreditGems(gems, EnumEconEarnType::IAP);
    if (def->NumberOfGems >= 1)
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    SavePlayer();
    if (!def->BundleItems.empty()) {
        if (def->isDoubleReward) {
            std::vector<GiftReward> twice;
            for (const BundleItem& item : def->BundleItems)
                twice.push_back({item.BundleItemID, item.Amount * 2});
            ShowRewards(gems, twice);
        } else {
            ShowRewards(gems, def->BundleItems);
        }
    } else if (def->HasGifts()) {
        ShowRewards(gems, def->isDoubleReward ? Doubled(def->Gifts()) : def->Gifts());
    } else if (def->NumberOfGems >= 1) {
        ShowRewards(gems, std::vector<GiftReward>());
    }
    DropBonusItemsFromGemPack(def);
    DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID::ShopShopping);
    co_return;
}

// --- Bonus items ---

Task<> Billing::DropBonusItemsFromGemPack(Pack def) {
    if (!def->BundleItems.empty()) {
        if (!Game::InMatch3Area() && Game::CurrentLevelID() == Level::LevelHomeID) {
            const Vector3 center = Globals::GetScreenCenterInWorldSpace();
            Ref<DrawnObject> last;
            for (const BundleItem& item : def->BundleItems) {
                for (int i = 0; i < item.Amount; ++i) {
                    last = co_await SpawnBought(item.BundleItemID, center, !def->isDoubleReward);
                    if (def->isDoubleReward)
                        last = co_await SpawnBought(item.BundleItemID, center, true);
                }
            }
            FollowLast(last);
        } else {
            for (const BundleItem& item : def->BundleItems) {
                for (int i = 0; i < item.Amount * (def->isDoubleReward ? 2 : 1); ++i)
                    SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
            }
        }
    } else if (def->HasGifts()) {
        UIGlobal::GiveReward_WithTip("", def->isDoubleReward ? Doubled(def->Gifts()) : def->Gifts(),
                                     EnumEconEarnType::BILLING, false, false);
    }
}

Task<> Billing::DropBounsItemsFromEventPack(Pack def) {
    if (def->BundleItems.empty())
        co_return;
    const Vector3 center = Globals::GetScreenCenterInWorldSpace();
    Ref<DrawnObject> last;
    const bool atHome = Game::CurrentLevelID() == Level::LevelHomeID;
    for (const BundleItem& item : def->BundleItems) {
        if (UIGlobal::JustifyRewardType(item.BundleItemID) == RewardNameType::Gems) {
            if (item.Amount > 0)
                Currencies::Credit(CurrencyID::Premium, item.Amount, "DropBounsItemsFromEventPack");
            continue;
        }
        const bool toEvent = item.RewardTarget == BundleItem::RewardTargetType::Event ||
                             item.RewardTarget == BundleItem::RewardTargetType::GardenAndEvent;
        const bool toGarden = item.RewardTarget != BundleItem::RewardTargetType::Event;
        if (toEvent) {
            for (int i = 0; i < item.Amount; ++i) {
                if (Game::InAnEventArea())
                    last = co_await SpawnBought(item.BundleItemID, center, true);
                else
                    SaveLoad::AddItemToSavedRewards_InEvent(item.BundleItemID);
            }
        }
        if (toGarden) {
            for (int i = 0; i < item.Amount; ++i) {
                if (atHome)
                    last = co_await SpawnBought(item.BundleItemID, center, true);
                else
                    SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
            }
        }
    }
    if (last)
        FollowLast(last);
}
