/*
 * Turns a reward's name and number into a grant: currency names go to the wallet, names with an
 * object definition go through RewardPackSystem. The static half keeps panelDelayBringHomeList,
 * the rewards that wait for the home board, and mirrors it in the home reward record.
 * TakeHomeRewardItemDrop empties that list and makes its objects one by one, while a
 * RewardPackSystem::Placing keeps those still owed in the store.
 */
#include "economy/rewards/reward_item.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "game/levels/level.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"
#include "services/save/value_records.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/floating_text.h"

namespace {

// Each dropped object is looked for a place this much further on.
constexpr Vector3 kDropStep{0, 0.3f, 0.2f};
constexpr float kDropParticlePush = 0.5f;

// NONE means "no currency", which Receive and ShowsRewardsPanel take as a sign to look for an
// object. Several names share one currency: "Coins" and "gold" both give Emblems.
CurrencyID CurrencyNamed(const std::string& name) {
    static const engine::OrderedMap<std::string, CurrencyID> words{
        {"Energy", CurrencyID::Energy},    {"energy", CurrencyID::Energy}, {"stone", CurrencyID::Stone},
        {"Coins", CurrencyID::Emblems},    {"gold", CurrencyID::Emblems},  {"gems", CurrencyID::Premium},
        {"Crystals", CurrencyID::Premium},
    };
    return words.Get(name, CurrencyID::NONE);
}

std::string OrbLabelFor(const std::string& source) {
    static const engine::OrderedMap<std::string, std::string> labels{
        {"battlepass", "OtherSystem/GoldPass/OrbRewards"},
        {"mail", "Script/Email_OrbRewardsLable"},
        {"event", "Script/Event_OrbRewardsLable"},
    };
    // A source that is not in the table, the empty one included, gets the gift label.
    return labels.Get(source, "Script/Gift_OrbRewardsLable");
}

// Gives nothing when there is no room.
Task<Ref<DrawnObject>> DropOne(Shared<RewardItem> reward, Vector3 centre) {
    const Ref<SceneObject> particles = PrefabDB::GetPrefab("ParticleRoot_ShopBuyImpact");
    const Ref<DrawnObject> object = co_await DrawnObject::CreateInFreeCell(reward->prefabName, particles, true, true,
                                                                           true, centre, kDropParticlePush);
    if (!object)
        co_return nullptr;
    co_await FloatingText::CreateInfoText("+" + object->Definition->Name() + "!", InfoTextColorID::Green, object, false,
                                          false, false, false, TextAppearLocationID::Right);
    // Tested again because the object may have gone during the wait for the text.
    if (object && object->IsLoot()) {
        object->SetLabel(OrbLabelFor(reward->source), true);
        Level::DropLevelLootOrb(object);
    }
    co_return object;
}

} // namespace

RewardItem::RewardItem(const Shared<SaveData_RewardItem>& data) {
    InitFromSaveData(data);
}

RewardItem::RewardItem(QzBinaryReader& reader) {
    const auto data = MakeShared<SaveData_RewardItem>();
    data->Read(reader);
    InitFromSaveData(data);
}

void RewardItem::InitFromSaveData(const Shared<SaveData_RewardItem>& data) {
    prefabName = data->m_prefabName;
    num = data->m_num;
    source = data->m_source;
}

Shared<SaveData_RewardItem> RewardItem::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_RewardItem>();
    data->m_prefabName = prefabName;
    data->m_num = num;
    data->m_source = source;
    return data;
}

std::string RewardItem::GetNumText() const {
    return num < 1 ? std::string() : UIGlobal::GetGiftRewardShowCount(prefabName, num, false);
}

bool RewardItem::Receive(Vector3 /*position*/, bool /*isScreenPosition*/) {
    const std::string reason = EnumName(EnumEconEarnType::REWARDED);
    const CurrencyID currency = CurrencyNamed(prefabName);
    // Premium has its own way into the wallet; the other currencies may rise above their capacity,
    // so a full store does not cut a reward short. {"gold", 50} adds 50 Emblems. A name that is
    // neither a currency nor a defined object grants nothing.
    if (currency == CurrencyID::Premium)
        Currencies::Credit(currency, num, reason);
    else if (currency != CurrencyID::NONE)
        Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(currency, num, reason);
    else if (ShowsRewardsPanel())
        RewardPackSystem::Instance().GiveReward(RewardPackItem(prefabName, num), true);
    return true;
}

bool RewardItem::ShowsRewardsPanel() const {
    // Looks up the name under which the reward is pictured, not the raw name, so a reward counts
    // as an object when its picture has a definition.
    return CurrencyNamed(prefabName) == CurrencyID::NONE &&
           MatchObjectDefinition::ContainsKey(UIGlobal::GetGiftRewardShowPrefabName(prefabName));
}

void RewardItem::GetRewardLucky() {
    // Currencies are not told apart here: any name goes to the pack system, and a number below 1
    // grants nothing.
    if (num >= 1)
        RewardPackSystem::Instance().GiveReward(RewardPackItem(prefabName, num), true);
}

// --- Rewards that wait for the home ---

void RewardItem::InitHomeRewardList() {
    // Without a saved record the list in memory stays as it is.
    if (const Shared<SaveData_HomeRewardList> saved = QzSaveLoad::LoadHomeRewardListData())
        InitHomeRewardListFromSaveData(saved);
}

void RewardItem::InitHomeRewardListFromSaveData(const Shared<SaveData_HomeRewardList>& saveData) {
    // Cleared first, so that loading a second time replaces the rewards and does not double them.
    panelDelayBringHomeList.clear();
    for (const Shared<SaveData_RewardItem>& item : saveData->m_panelDelayBringHomeList)
        panelDelayBringHomeList.push_back(MakeShared<RewardItem>(item));
}

Shared<SaveData_HomeRewardList> RewardItem::GetHomeRewardListSaveDataObject() {
    const auto list = MakeShared<SaveData_HomeRewardList>();
    for (const Shared<RewardItem>& reward : panelDelayBringHomeList)
        list->m_panelDelayBringHomeList.push_back(reward->GetSaveDataObject());
    return list;
}

void RewardItem::AddItemListToSaveHomeRewardList(const std::vector<Shared<RewardItem>>& rewards) {
    engine::AddRange(panelDelayBringHomeList, rewards);
    // The record is written whole, with the rewards that were already waiting.
    QzSaveLoad::SaveHomeRewardListData(GetHomeRewardListSaveDataObject());
}

void RewardItem::AddItemToSaveHomeRewardList(const Shared<RewardItem>& reward) {
    RewardPackSystem::Instance().GiveReward(RewardPackItem(reward->prefabName, reward->num), false);
}

// The list leaves its record in the frame that the drop begins, for the stored rewards of the home, which keep each
// object until a save of the board holds it: a kill during the drop neither loses one nor drops it twice. Rewards
// that join the list meanwhile wait for the next drop.
Task<> RewardItem::TakeHomeRewardItemDrop() {
    if (panelDelayBringHomeList.empty())
        co_return;
    const std::vector<Shared<RewardItem>> rewards = std::exchange(panelDelayBringHomeList, {});
    std::vector<RewardPackItem> objects;
    for (const Shared<RewardItem>& reward : rewards)
        objects.emplace_back(reward->prefabName, reward->num, "", reward->source);
    // Has to come before the home record is cleared: its constructor writes the objects into the
    // level's stored list, so at no moment are they missing from both.
    RewardPackSystem::Placing placing(objects);
    QzSaveLoad::ClearHomeRewardListData();
    Vector3 centre = Globals::GetScreenCenterInWorldSpace();
    Ref<DrawnObject> lastDropped;
    for (const Shared<RewardItem>& reward : rewards) {
        // One pass for each object, in the order in which `placing` numbered them. A reward of 3
        // makes three objects, and `centre` moves on by kDropStep each time without going back,
        // also from one reward to the next.
        for (int left = reward->num; left > 0; --left) {
            // Asked before each object, since the player may have left during the last wait. On an
            // early return the destructor of `placing` puts the objects not yet made on the
            // level's waiting list.
            if (!placing.LevelOnScreen())
                co_return;
            centre += kDropStep;
            const Ref<DrawnObject> dropped = co_await DropOne(reward, centre);
            // Called for a null object too: each call uses up one entry of `placing`, and leaving
            // one out would tie later objects to the wrong entries.
            placing.Made(dropped);
            if (dropped)
                lastDropped = dropped;
        }
    }
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->SetFollowTarget(lastDropped, true);
        camera->SetCameraCenterOffset(0, 0, 0, 0);
    }
}

// --- Gifts ---

RewardPackItem GiftItem::ToGiftPackItem() const {
    return {name, num, target, "mail"};
}

std::string GiftItem::GetPrefabName() const {
    return UIGlobal::GetGiftRewardShowPrefabName(name);
}
