#include "garden/extras/fog_chest_system.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/values/json.h"
#include "game/load_rows.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/remote_config_system.h"
#include "services/module/time_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"

const StoredText FogChestSystem::fogChestLimitDataStr{"FogChest_LimitData"};
const StoredText FogChestSystem::fogChestIDDataStr{"FogChest_IDData"};

using engine::Json;

REGISTER_COMPONENT(FogChestParticle);

namespace {

constexpr auto kChest = "Fog_Chest";
constexpr auto kOfferPanel = "UIPanel_GeneralPack";
const Vector3 kDriftStart{0.48f, 0.074f, -0.24f};

RewardCostType CostTypeOf(const std::string& word) {
    if (word == "pay")
        return RewardCostType::Pay;
    if (word == "gems")
        return RewardCostType::Gems;
    return word == "coin" ? RewardCostType::Coin : RewardCostType::None;
}

Shared<FogChestConfigData> ReadKind(const std::string& id, const Json& row) {
    const auto kind = MakeShared<FogChestConfigData>();
    kind->FogChestID = id;
    kind->DurationSec = row.GetInt("time");
    kind->ShowGemsCount = row.GetInt("show_gems");
    kind->Rewards = RewardPackItem::StringToList(row.GetString("rewards"));
    kind->costType = CostTypeOf(row.GetString("type"));
    kind->PayID = row.GetInt("payid");
    kind->Cost = row.GetInt("cost");
    kind->Elf = row.GetString("elf");
    kind->Limit = row.GetInt("limit");
    if (!kind->Rewards.empty()) {
        if (const auto shown = MatchObjectDefinition::GetDefinition(kind->Rewards.front().ShowPrefabName()))
            kind->ShowItemText = shown->Name();
    }
    return kind;
}

template <class Map>
void LoadMap(const StoredText& key, Map& map) {
    Json::TryParse(key.Get()).value_or(Json()).Into(map);
}

void StartOffer(DrawnObject& chest, const FogChestConfigData& kind) {
    chest.Extras().FogChest_EndDateTimeOffset = TimeSystem::ClientDateTimeOffsetUtcNow().AddSeconds(kind.DurationSec);
    chest.NoteSavedChange();
}

} // namespace

Shared<PremiumCurrencyPackDefinition> FogChestConfigData::PayDefinition() {
    if (!m_payDefinition) {
        m_payDefinition = MakeShared<PremiumCurrencyPackDefinition>();
        m_payDefinition->SaveID = "fogchest_" + FogChestID;
        m_payDefinition->SorrelID = std::to_string(PayID);
        m_payDefinition->RewardPackList = Rewards;
    }
    return m_payDefinition;
}

void FogChestSystem::ParseRemoteConfig() {
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String("fog_chest", "fog_chest");
    if (text.empty())
        return;
    const Json config = Json::TryParse(text).value_or(Json());
    LoadMap(fogChestLimitDataStr, fogChestLimitDataDic);
    LoadMap(fogChestIDDataStr, fogChestIDDataDic);

    for (const auto& [id, groups] : config["location"].Members()) {
        const std::string names = groups.AsString();
        for (const std::string_view name : engine::SplitField(names, ',')) {
            if (const auto group = ParseEnum<FogGroupID>(name))
                fogToChestDict.Set(*group, id);
        }
    }
    IsInitConfigSuccess = config["location"].IsObject() && config["rewards"].IsObject();
    if (!IsInitConfigSuccess)
        return;
    fogChestConfigDataDict.Clear();
    for (const auto& [id, row] : config["rewards"].Members())
        fogChestConfigDataDict.Set(id, ReadKind(id, row));
}

void FogChestSystem::ReadAgain() {
    fogChestLimitDataDic.Clear();
    fogChestIDDataDic.Clear();
    ParseRemoteConfig();
}

namespace {

[[maybe_unused]] const bool kReloadRow = load_rows::Add(
    {load_rows::Sequence::Reload, load_rows::kFeaturesStep, 55, [] { FogChestSystem::Instance().ReadAgain(); }});

} // namespace

void FogChestSystem::SaveLimitData() {
    fogChestLimitDataStr.Set(Json(fogChestLimitDataDic).Dump());
    fogChestIDDataStr.Set(Json(fogChestIDDataDic).Dump());
}

void FogChestSystem::TryGiveFogChest(FogGroupID fogGroupID, Vector2 fogPos) {
    const Shared<FogChestConfigData> kind = fogChestConfigDataDict.Get(fogToChestDict.Get(fogGroupID));
    if (!IsInitConfigSuccess || !kind || IsBlockedByChestOnBoard(kind->costType))
        return;
    const std::string group(EnumName(fogGroupID));
    if (fogChestLimitDataDic.Get(kind->FogChestID + group, -1) != kind->Limit)
        GiveFogChest(kind, group, fogPos);
}

// The board holds one chest for gems and one for money. Any chest that is not for gems counts as the latter.
bool FogChestSystem::IsBlockedByChestOnBoard(RewardCostType costType) const {
    const DrawnObjects* chests = DrawnObject::GetDefObject(kChest);
    return chests && std::ranges::any_of(*chests, [&](const Ref<DrawnObject>& chest) {
               if (!chest)
                   return false;
               const auto kind = fogChestConfigDataDict.Get(chest->ExtrasOrNone().FogChest_ID);
               const bool isForGems = kind && kind->costType == RewardCostType::Gems;
               return costType == (isForGems ? RewardCostType::Gems : RewardCostType::Pay);
           });
}

// The chest starts its own countdown, and tints its own sparkles, as it initialises. It comes a frame or a few after
// the fog begins to lift, once its pictures are read, so that the frame that first shows it need not read them.
Task<> FogChestSystem::GiveFogChest(Shared<FogChestConfigData> kind, std::string group, Vector2 fogPos) {
    pictures_ahead::ReadNamedBy(kChest);
    co_await WaitFrame();
    co_await pictures_ahead::WaitUntilReadNamedBy(kChest);
    const Ref<DrawnObject> chest = co_await DrawnObject::CreateAsync(kChest);
    if (!chest)
        co_return;
    chest->Extras().FogChest_ID = kind->FogChestID;
    chest->Extras().FogChest_StartDateTimeOffset = TimeSystem::ClientDateTimeOffsetUtcNow();
    StartOffer(*chest, *kind);
    chest->SetRootPosition(fogPos);
    if (kind->Limit != 0) {
        chest->Extras().SetGuidCallBack = [chest, group] {
            FogChestSystem& chests = Instance();
            chests.fogChestLimitDataDic.TryAdd(chest->ExtrasOrNone().FogChest_ID + group, 0);
            chests.fogChestIDDataDic.TryAdd(std::to_string(chest->GUID()), group);
            chests.SaveLimitData();
        };
    }
    Globals::MoveDropToNearMetaCell(chest, ObjectPlacementMoveTypeID::Swoop);
}

bool FogChestSystem::BuyFogChest(const Ref<DrawnObject>& chest) {
    const Shared<FogChestConfigData> kind =
        chest ? fogChestConfigDataDict.Get(chest->ExtrasOrNone().FogChest_ID) : nullptr;
    if (!kind || chest->ExtrasOrNone().FogChest_EndDateTimeOffset < TimeSystem::ClientDateTimeOffsetUtcNow())
        return false;
    if (kind->costType == RewardCostType::Pay) {
        currentPayDrawnObject = chest;
        Billing::Instance().TryMakePurchase(kind->PayDefinition());
        return false;
    }
    if (kind->costType != RewardCostType::Gems && kind->costType != RewardCostType::Coin)
        return false;
    const CurrencyID currency = kind->costType == RewardCostType::Gems ? CurrencyID::Premium : CurrencyID::Emblems;
    if (!Currencies::CanAffordOrTip(currency, kind->Cost))
        return false;
    const std::string group = fogChestIDDataDic.Get(chest->GUID_String());
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(currency, kind->Cost, "fogchest");
        if (group.empty()) {
            UISystem::Instance().HideUI(kOfferPanel);
            chest->DestroyDrawnObject(DeathReasonID::ChestOpen);
        } else {
            chest->Deselect();
            // A chest from before groups were recorded is counted under its own marker.
            CountPurchase(chest, *kind, ParseEnum<FogGroupID>(group) ? kind->FogChestID + group : group);
        }
        RewardPackSystem::Instance().GiveReward(kind->Rewards, true);
    });
    return !group.empty();
}

void FogChestSystem::OnPayFogChestRewardSuccess(const Shared<PremiumCurrencyPackDefinition>& pack) {
    if (!pack)
        return;
    const Ref<DrawnObject> chest = currentPayDrawnObject;
    const Shared<FogChestConfigData> kind =
        chest ? fogChestConfigDataDict.Get(chest->ExtrasOrNone().FogChest_ID) : nullptr;
    // The pack of another kind of chest leaves this one on offer.
    if (kind && kind->PayDefinition()->SaveID != pack->SaveID)
        return;
    currentPayDrawnObject = nullptr;
    if (chest) {
        const std::string group = fogChestIDDataDic.Get(chest->GUID_String());
        MasterObjectMover::Instance().DeselectActiveObject();
        if (kind && ParseEnum<FogGroupID>(group))
            CountPurchase(chest, *kind, kind->FogChestID + group);
        else
            chest->DestroyDrawnObject(DeathReasonID::ChestOpen);
    }
    UISystem::Instance().HideUI(kOfferPanel);
}

void FogChestSystem::CountPurchase(const Ref<DrawnObject>& chest, const FogChestConfigData& kind,
                                   const std::string& key) {
    const int bought = ++fogChestLimitDataDic.GetOrAdd(key);
    SaveLimitData();
    if (bought >= kind.Limit)
        return chest->DestroyDrawnObject(DeathReasonID::ChestOpen);
    StartOffer(*chest, kind);
    chest->StartFogChestCountdown();
}

void FogChestParticle::Describe(Fields& fields) {
    fields.Add("particle", particle);
    fields.Add("particle2", particle2);
}

void FogChestParticle::OnStarted() {
    if (!particle || !particle2) // as in an icon
        return SetEnabled(false);
    particle->SetActive(false);
    particle2->SetActive(false);
    particle->SetLocalPosition(kDriftStart);
    particle2->SetLocalPosition({0.48f, 0.2f, -0.24f});
}

void FogChestParticle::Update() {
    if (!particle || !particle2)
        return;
    time += Time::Delta();
    particle2->SetActive((time >= 0.7f && time <= 1) || (time >= 2 && time <= 2.6f));

    const bool isDrifting = time >= showTime && time < closeTime;
    particle->SetActive(isDrifting);
    particle->SetLocalPosition(
        isDrifting ? particle->LocalPosition() + particle->LocalRotation() * Vector3(0, 0, 0.005f) : kDriftStart);
    if (time >= 5)
        time = 0;
}
