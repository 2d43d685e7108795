/*
 * Adds the game's own behaviour to the shared offer queue: showing promotions by themselves,
 * opening the panel that an offer names, and handing over what was bought. The base class calls
 * TryShowPackUIAuto from its refresh; the other entry points act on CurrentPackData, which the
 * base owns and may replace or clear inside SetPackShow, SetPackCollect and CleanCurrentPack.
 * Purchases of the three pushed packs are kept in lastBuyDateTime and buySaveIDList and stored
 * with the id of the message pack they belong to. After a restored save the pack must be read
 * before these purchases, because LoadPushPack_BuyData compares the two ids.
 */
#include "economy/billing/in_app_message_system.h"

#include "economy/premium_shop_system.h"
#include "economy/shops/ui_panel_collected_gems.h"
#include "economy/uber_shop_system.h"
#include "engine/values/json.h"
#include "events/activity/activity_cross_promotion.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/game.h"
#include "game/load_rows.h"
#include "platform/assets/remote_texture_system.h"
#include "platform/time/timer_system.h"
#include "services/analytics/econ_types.h"
#include "services/config/remote_config.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

#include <algorithm>

// These names find the values in existing saves, so changing one loses what was stored. The third
// has no "List" at its end, unlike its constant.
const StoredText InAppMessageSystem::SaveKey_PushPack_IAPID{"PushPack_IAPID"};
const StoredLong InAppMessageSystem::SaveKey_PushPack_LastBuyDate{"PushPack_LastBuyDate"};
const StoredText InAppMessageSystem::SaveKey_PushPack_BuySaveIDList{"PushPack_BuySaveID"};

using Qelm::Activity::CrossPromotion::Activity_CrossPromotion;
using Qelm::InAppMessage::InAppMessagePackType;

namespace {

constexpr float k_pictureRetrySeconds = 60;
// The pushed packs are numbered from 1 to this count after PushUIPackPrefix.
constexpr int k_pushUIPackCount = 3;

} // namespace

// --- Showing ---

bool InAppMessageSystem::TryShowPackUIAuto() {
    if (!CurrentPackData || CurrentPackData->HasShow() ||
        CurrentPackData->packType != InAppMessagePackType::CrossPromotion)
        return false;
    const Shared<Qelm::InAppMessage::InAppMessagePackData> pack = CurrentPackData;
    // The refresh asks again each second until the pack is ready; the flag makes the downloads
    // start just once per pack.
    if (!std::exchange(pack->_hasCheckDownloadAsset, true)) {
        const auto& promotion = Activity_CrossPromotion::Instance();
        RemoteTextureSystem::DownloadTextureAsync(promotion.GetCrossPromoteIconUrl(pack->crossPromotion_packageID), {});
        DownloadPromotionBackground(promotion.GetCrossPromoteBgUrl(pack->crossPromotion_packageID), true);
    }
    // Readiness depends on the background alone; the icon's download does not touch this flag.
    return !pack->HasShow() && pack->_hasTryDownloadAsset;
}

// The background is fetched again once a minute after a failure; after the second try the pack counts as shown.
void InAppMessageSystem::DownloadPromotionBackground(const std::string& url, bool retry) {
    // A weak pointer keeps a waiting download or timer from holding on to a pack that has ended;
    // the callback then finds nothing to mark.
    const std::weak_ptr<Qelm::InAppMessage::InAppMessagePackData> weak = CurrentPackData.Pointer();
    auto done = [weak] {
        if (const auto pack = weak.lock())
            pack->_hasTryDownloadAsset = true;
    };
    // With `retry` set, a failure starts a 60-second timer and one more try with `retry` false. If
    // that fails too, done() marks the pack, so that a missing picture cannot hold up the queue
    // for good.
    auto failed = [this, weak, url, retry, done] {
        if (!retry) {
            done();
            return;
        }
        TimerSystem::AddTimer(k_pictureRetrySeconds, [this, weak, url] {
            if (weak.lock())
                DownloadPromotionBackground(url, false);
        });
    };
    RemoteTextureSystem::DownloadTextureAsync(url, done, failed);
}

void InAppMessageSystem::TryShowPushUI() {
    if (!CurrentPackData)
        return;
    const std::string id = CurrentPackData->id;
    const std::string& ui = CurrentPackData->uiType;
    const bool home = Game::InAHomeArea();
    auto& panels = UISystem::Instance();
    if (ui == "battlepass") {
        // Returning before SetPackShow leaves the pack unshown and in its place, so a later call
        // can try again. The other early returns below work the same way.
        if (!UIOpensNow(*CurrentPackData))
            return;
        SetPackShow(id);
        panels.OpenUIPanel("UIPanel_BattlePass", UIShowLayer::Popup, ShowUIType::RefreshSame);
    } else if (ui == "elvesbook" || ui == "friends") {
        if (!home)
            return;
        SetPackShow(id);
        panels.OpenUIPanel(ui == "elvesbook" ? "UIPanel_ElvesBook" : "UIPanel_Friends", UIShowLayer::Popup,
                           ShowUIType::AddFirst);
    } else if (ui == "starterpack") {
        // Nothing is opened here: the pack is marked as shown once the remote setting has text,
        // which also starts its countdown.
        if (RemoteConfig::Instance().TryGetInAppmessagePushUIPack().empty())
            return;
        SetPackShow(id);
    } else if (ui == "shop") {
        if (!home)
            return;
        SetPackShow(id);
        UberShopSystem::Instance().OpenUberShop();
    } else if (ui == "premiumshop") {
        SetPackShow(id);
        PremiumShopSystem::Instance().ShowPanel("default");
    } else if (ui == "collectMonthlyCard") {
        SetPackShow(id);
        panels.ShowUI(MakeShared<UIPanelData_CollectedGems>(true));
    } else {
        // An unknown word still counts as shown, so that the pack can run out and make way for the
        // next one.
        SetPackShow(id);
    }
}

bool InAppMessageSystem::CanShowMainPanelCountDown() const {
    return CurrentPackData && CurrentPackData->HasShow() && BelongsHere(*CurrentPackData);
}

bool InAppMessageSystem::UIOpensNow(const Qelm::InAppMessage::InAppMessagePackData& pack) {
    return pack.uiType != "battlepass" || !BattlePassActivity::Instance().SeasonOver();
}

bool InAppMessageSystem::BelongsHere(const Qelm::InAppMessage::InAppMessagePackData& pack) {
    const std::string& area = pack.packArea;
    if (area == "event")
        return Game::InAnEventArea();
    // An event area comes first: an away level inside one does not count as "level".
    if (area == "level")
        return !Game::InAnEventArea() && Game::InAwayLevel();
    return Game::InAHomeArea();
}

// --- Delivery ---

void InAppMessageSystem::GiveInAppMessageReward(const std::vector<GiftReward>& rewards, float cost,
                                                bool showRewardPanel) {
    // Without rewards the pack is not collected and stays current.
    if (rewards.empty())
        return;
    // Worked out before SetPackCollect below, which removes the pack that it looks at.
    const bool intoLevel = CurrentPackData && CurrentPackData->packArea == "event" && Game::InAnEventArea();
    UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::INAPPMESSAGE, intoLevel, showRewardPanel);
    if (CurrentPackData) {
        // The price is passed on for a paid pack alone: with a cost of 4.99, a Pay pack reports
        // 4.99 and a Gems pack 0.
        const float paid = CurrentPackData->packType == InAppMessagePackType::Pay ? cost : 0.0f;
        SetPackCollect(CurrentPackData->id, paid, true);
    }
}

void InAppMessageSystem::PushPack_PaySuccessCB(const std::vector<GiftReward>& rewards, const std::string& saveID,
                                               const std::string& /*payID*/, float cost) {
    lastBuyDateTime = engine::DateTimeOffset::UtcNow();
    // Added before the save and before both checks below, so that they include this purchase.
    buySaveIDList.push_back(saveID);
    SavePushPack_BuyData();
    if (buySaveIDList.size() > 2)
        UISystem::Instance().CloseUIPanel_StackFirst();
    UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::INAPPMESSAGE_PAY, false, true);
    // With cleanPack false the message pack stays current, so that the remaining pushed packs can
    // still be bought.
    if (CurrentPackData)
        SetPackCollect(CurrentPackData->id, cost, false);
    // Counts which of the numbered ids were bought, not how many purchases there were: _1, _1 and
    // _2 give 2, and the message pack goes on. It ends when _1, _2 and _3 are all in the list.
    int bought = 0;
    for (int i = 1; i <= k_pushUIPackCount; ++i) {
        if (std::ranges::find(buySaveIDList, PushUIPackPrefix + std::to_string(i)) != buySaveIDList.end())
            ++bought;
    }
    if (bought == k_pushUIPackCount)
        CleanCurrentPack();
}

// --- Bookkeeping ---

void InAppMessageSystem::SavePushPack_BuyData() {
    // The id marks which message pack the purchases belong to; LoadPushPack_BuyData uses them for
    // that pack alone.
    if (CurrentPackData)
        SaveKey_PushPack_IAPID.Set(CurrentPackData->id);
    SaveKey_PushPack_LastBuyDate.Set(lastBuyDateTime.UtcTicks());
    if (!buySaveIDList.empty())
        SaveKey_PushPack_BuySaveIDList.Set(engine::Json(buySaveIDList).Dump());
}

// Needs CurrentPackData to be loaded already. Purchases stored for another pack, or while no pack
// is current, are deleted from the store and the fields in memory are reset.
void InAppMessageSystem::LoadPushPack_BuyData() {
    if (SaveKey_PushPack_IAPID.Exists()) {
        const std::string id = SaveKey_PushPack_IAPID.Get();
        if (!id.empty() && CurrentPackData && id == CurrentPackData->id) {
            if (SaveKey_PushPack_LastBuyDate.Exists())
                lastBuyDateTime = engine::DateTimeOffset(SaveKey_PushPack_LastBuyDate.Get(), engine::TimeSpan());
            const std::string list = SaveKey_PushPack_BuySaveIDList.Get();
            if (const auto json = engine::Json::TryParse(list); !list.empty() && json && json->IsArray()) {
                buySaveIDList.clear();
                for (const engine::Json& item : json->Items())
                    buySaveIDList.push_back(item.AsString());
            }
            return;
        }
        ClearPushPack_BuyData();
    }
    // Reached when no id is stored or the stored one did not match, so purchases held in memory
    // from before do not pass to the current pack.
    lastBuyDateTime = engine::DateTimeOffset::MinValue();
    buySaveIDList.clear();
}

void InAppMessageSystem::ClearPushPack_BuyData() {
    SaveKey_PushPack_IAPID.Delete();
    SaveKey_PushPack_LastBuyDate.Delete();
    SaveKey_PushPack_BuySaveIDList.Delete();
}

namespace {

// A restored save brings another player's game, and the store that held this device's offers has been replaced with
// it: the offer on show and its bookkeeping are read again from the new store, so that none of the earlier player's
// stays on the main panel or is written into the restored game.
void ReadOffersAgain() {
    InAppMessageSystem& messages = InAppMessageSystem::Instance();
    messages.ReadAgainFromStore();
    messages.LoadPushPack_BuyData();
}

// The row is added while static objects are initialised, so the reload sequence finds it without a
// call from here.
[[maybe_unused]] const bool kReloadRow =
    load_rows::Add({load_rows::Sequence::Reload, load_rows::kFeaturesStep, 45, ReadOffersAgain});

} // namespace
