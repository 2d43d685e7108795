// Granting rewards with a tip, and the store of objects that wait for the player's return home.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "economy/elf_infinity_energy.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_pack_system.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/scenes/global_asset.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_shop_config.h"
#include "platform/storage/stored_key.h"
#include "services/analytics/econ_types.h"
#include "services/save/drawn_object_record.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/ui_panel_rewards_panel.h"
#include "ui/rewards/reward_kinds.h"

using engine::Split, match3::PropsType;

namespace {

using Kind = RewardNameType;

// "tip:name,count|name,count;tip:...", and after the objects ":term" where the tip is a term's words.
const StoredText kPendingKey{"PlayerPrefs_GiveRewardInGarden", BackedUp{132}};

// Gems are left out because GrantCurrency credits them by a call of their own before it looks
// here.
const std::map<Kind, CurrencyID> kUncappedCurrencies{
    {Kind::Coin, CurrencyID::Emblems},
    {Kind::Stone, CurrencyID::Stone},
    {Kind::Energy, CurrencyID::Energy},
};
const std::map<Kind, PropsType> kBoosters{
    {Kind::BigBomb, PropsType::BigBomb},     {Kind::HoriAndVert, PropsType::HoriAndVert},
    {Kind::ColorBomb, PropsType::ColorBomb}, {Kind::Spoon, PropsType::Spoon},
    {Kind::Brush, PropsType::Brush},         {Kind::Glove, PropsType::Glove},
    {Kind::Bell, PropsType::Bell},
};
// For these kinds the reward's number is an amount of time, not a count of boosters.
const std::map<Kind, PropsType> kUnlimitedBoosters{
    {Kind::Match3InfiniteHoriAndVert, PropsType::HoriAndVert},
    {Kind::Match3InfiniteColorBomb, PropsType::ColorBomb},
    {Kind::Match3InfiniteBigBomb, PropsType::BigBomb},
};

// False for a kind that is no currency.
bool GrantCurrency(Kind kind, int num, EnumEconEarnType earnType) {
    if (kind == Kind::Gems) {
        Currencies::Credit(CurrencyID::Premium, num, earnType);
        return true;
    }
    if (!kUncappedCurrencies.contains(kind))
        return false;
    Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(kUncappedCurrencies.at(kind), num,
                                                           std::string(EnumName(earnType)));
    return true;
}

// Adds the boosters of one configured pack, `num` times over. Nothing is granted when the assets,
// the configuration or the pack at that index are missing.
void GrantShopPack(size_t index, int num) {
    const Ref<GlobalAsset> assets = GlobalAsset::Instance();
    if (!assets || !assets->match3ShopConfig || assets->match3ShopConfig->packs.size() <= index)
        return;
    std::vector<PropsType> boosters;
    for (const Match3RewardPack& reward : assets->match3ShopConfig->packs[index].rewards) {
        // The list holds one element for each booster: a count of 2 in 3 packs inserts 6. Both
        // numbers must be positive, since a negative one would become a huge unsigned length.
        if (reward.count > 0 && num > 0)
            boosters.insert(boosters.end(), static_cast<size_t>(reward.count) * num, reward.propsType);
    }
    Match3ItemManager::Instance().AddItems(boosters);
}

// Looks among the registered kinds, where the first match wins; null when there is none.
const RewardKind* AddedKind(Kind kind) {
    for (const RewardKind& added : Registry<RewardKind>::All()) {
        if (added.type == kind)
            return &added;
    }
    return nullptr;
}

// Grants a reward that needs no place on a board. False for one that does.
bool GrantAtOnce(const GiftReward& reward, EnumEconEarnType earnType) {
    const Kind kind = UIGlobal::JustifyRewardType(reward.name);
    const int num = reward.num;
    if (GrantCurrency(kind, num, earnType))
        return true;

    // These kinds are tried before the registered ones, so a registered kind cannot take the place
    // of one named here. What is left returns false, and the caller then looks for a board object
    // of that name.
    if (kBoosters.contains(kind))
        Match3ItemManager::Instance().AddItem(kBoosters.at(kind), num);
    else if (kUnlimitedBoosters.contains(kind))
        Match3ItemManager::Instance().AddInfiniteTime(kUnlimitedBoosters.at(kind), num);
    else if (kind == Kind::Match3InfiniteEnergy)
        Match3EnergyManager::Instance().AddInfiniteTime(num);
    else if (kind == Kind::Match3ShopPack1 || kind == Kind::Match3ShopPack2)
        GrantShopPack(kind == Kind::Match3ShopPack1 ? 0 : 1, num);
    else if (kind == Kind::ElfInfinityEnergy)
        ElfInfinityEnergy::Instance().AddInfinityTime(num);
    else if (kind == Kind::Puzzle_pieces)
        RewardPackSystem::Instance().GiveReward(RewardPackItem(reward.name, num), true);
    else if (const RewardKind* added = AddedKind(kind); added && added->grant)
        added->grant(num);
    else
        return kind == Kind::Coin_Tower || kind == Kind::MoveChance; // these grant nothing
    return true;
}

// Names the kinds that are kept out of orbs. A kind that passes is not yet known to be an object,
// so GiveRewardDirectly also looks its name up among the definitions.
bool GoesIntoOrbs(Kind kind) {
    return !kBoosters.contains(kind) && kind != Kind::Puzzle_pieces && kind != Kind::Organize_Props &&
           kind != Kind::Coin_Tower && kind != Kind::MoveChance;
}

// The record of a new object whose taps are paid for; null when the name is no object's.
Shared<SaveData_DrawnObject> GiftRecord(const std::string& name) {
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(name, definition))
        return nullptr;
    const Shared<SaveData_DrawnObject> record = DrawnObject::Create_SaveData(definition);
    if (record)
        record->m_onTapCostPaid = true;
    return record;
}

// Either character inside a tip would split the stored entry in the wrong place. "Sale: today" is
// kept as "Sale today". A '|' or ',' may stay, because only the part with the objects is split at
// those.
std::string WithoutSeparators(std::string text) {
    std::erase_if(text, [](char character) { return character == ':' || character == ';'; });
    return text;
}

// A tip "Gift" with two of A and one of B becomes "Gift:A,2|B,1", and with the term T
// "Gift:A,2|B,1:T". TryGetGiveRewardInGarden_WithTip reads this form back, so the two must change
// together.
std::string EntryText(const GiftRewardContainer& entry) {
    std::vector<std::string> objects;
    for (const GiftReward& reward : entry.rewardList)
        objects.push_back(engine::Format("{0},{1}", reward.name, reward.num));
    const std::string term = WithoutSeparators(entry.tipTerm);
    return WithoutSeparators(entry.tipName) + ":" + engine::Join("|", objects) + (term.empty() ? "" : ":" + term);
}

// An entry stored before its tip could be a term keeps the words that it was stored with.
Wording TipOf(const GiftRewardContainer& entry) {
    return entry.tipTerm.empty() ? Wording(entry.tipName) : Wording::Term(entry.tipTerm);
}

// New entries go to the end, so the first in the text is the oldest, which is the one that
// ReplayPending drops and RemoveOldestPending takes off.
void AppendPending(const GiftRewardContainer& entry) {
    const std::string stored = kPendingKey.Get();
    kPendingKey.Set((stored.empty() ? "" : stored + ";") + EntryText(entry));
}

void RemoveOldestPending() {
    // The entries must be read before the key is deleted, as the rest are written back from this
    // list. Text that could not be read as an entry is not written back.
    const std::vector<GiftRewardContainer> entries = UIGlobal::TryGetGiveRewardInGarden_WithTip();
    kPendingKey.Delete();
    for (size_t i = 1; i < entries.size(); ++i)
        AppendPending(entries[i]);
}

// An entry leaves the store as soon as its orb exists, so it is neither dropped twice nor lost to one added meanwhile.
Task<> ReplayPending() {
    // The store is read anew in each round, so an entry added during the wait is found too. When
    // the player leaves home the loop ends and the remaining entries stay stored.
    while (Game::InAHomeArea()) {
        const std::vector<GiftRewardContainer> entries = UIGlobal::TryGetGiveRewardInGarden_WithTip();
        if (entries.empty())
            break;
        const Task<> drop = UIGlobal::GiveRewardDirectly(TipOf(entries.front()), entries.front().rewardList);
        // This comes before the wait, while the first stored entry is still the one just dropped.
        // A drop that has failed by now leaves its entry in the store.
        if (!drop.HasFailed())
            RemoveOldestPending();
        co_await drop;
    }
}

// Each jumps from the middle of the screen onto a free cell, or into an orb when there is none.
void JumpOntoTheBoard(const std::string& name, int count) {
    const Ref<SceneObject> impact = PrefabDB::GetPrefab(Consts::ParticleRoot_ShopBuyImpact);
    const Vector3 center = Globals::GetScreenCenterInWorldSpace();
    for (int i = 0; i < count; ++i) {
        // Each copy becomes an object of its own and so needs its own record. A name that belongs
        // to no object yields none, and nothing jumps.
        const Shared<SaveData_DrawnObject> record = GiftRecord(name);
        if (!record)
            continue;
        if (const Ref<DrawnObject> object = DrawnObject::LoadFromSave_Entity(record, false)) {
            object->SetLocalRootPosition(center.x, center.y);
            Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(object, true, impact, true, true);
        }
    }
}

std::vector<GiftReward> GiftsOf(const std::vector<Shared<RewardItem>>& rewardItems) {
    std::vector<GiftReward> rewards;
    for (const Shared<RewardItem>& item : rewardItems)
        rewards.push_back({item->prefabName, item->num});
    return rewards;
}

} // namespace

void UIGlobal::GiveReward_WithTip(const Wording& tipName, const std::vector<GiftReward>& rewardList,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel, bool showRewardPanel) {
    // An empty list ends here, with neither a sound nor a panel.
    if (rewardList.empty())
        return;
    std::vector<GiftReward> objects;
    for (const GiftReward& reward : rewardList) {
        // GrantAtOnce does the granting itself, so it has to stand first: with the operands
        // swapped, a reward that has no definition would never be granted. What it refuses is kept
        // only if it names a board object.
        if (!GrantAtOnce(reward, earnType) && MatchObjectDefinition::ContainsKey(reward.name))
            objects.push_back(reward);
    }
    if (!objects.empty()) {
        // Away from home, coins are credited at once while an object waits in the store for
        // TryGiveRewardInGarden. `giveInCurrentLevel` drops it here instead. That task is not
        // awaited, so the panel does not wait for the orb.
        if (!giveInCurrentLevel && !Game::InAHomeArea())
            AppendPending({objects, tipName.Text(), tipName.TermName()});
        else
            GiveRewardDirectly(tipName, objects);
    }
    // The panel gets the full list, with the rewards granted at once as well as the objects.
    if (showRewardPanel)
        ShowGivenRewards(tipName, rewardList);
}

// Only shows rewards and grants nothing, so the caller must have given them already. Where there
// is no audio manager, the panel stays away too.
void UIGlobal::ShowGivenRewards(const Wording& tipName, const std::vector<GiftReward>& rewardList) {
    if (rewardList.empty() || !AudioManager::Exists())
        return;
    AudioManager::Instance()->Play(AudioManager::SFX_VictoryChest_TapCollect);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(0, rewardList, UIShowLayer::Popup, tipName));
}

void UIGlobal::ShowGivenRewards(const Wording& tipName, const std::vector<Shared<RewardItem>>& rewardItems) {
    ShowGivenRewards(tipName, GiftsOf(rewardItems));
}

void UIGlobal::GiveReward_WithTip(const std::string& tipName, const std::string& prefabName, int num,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel) {
    GiveReward_WithTip(tipName, std::vector{GiftReward{prefabName, num}}, earnType, giveInCurrentLevel);
}

void UIGlobal::GiveReward_WithTip(const Wording& tipName, const std::vector<Shared<RewardItem>>& rewardItems,
                                  EnumEconEarnType earnType, bool giveInCurrentLevel, bool showRewardPanel) {
    // Passes on names and counts only; the items are read without a null check, so the list must
    // hold none.
    GiveReward_WithTip(tipName, GiftsOf(rewardItems), earnType, giveInCurrentLevel, showRewardPanel);
}

// The objects wait in the stored list of the level on screen until a save of its board holds their orb, which drops
// now, or once a rewarded advert that is up has been closed: a kill at any moment finds them once, on the board or
// waiting.
Task<> UIGlobal::GiveRewardDirectly(Wording tipName, std::vector<GiftReward> rewardList) {
    // The parameters are copies because the task can still be waiting when the caller's list is
    // gone. A count below 1 is dropped, and each object is marked with the level on screen, to
    // which it belongs.
    RewardPackSystem::Rewards objects;
    for (const GiftReward& reward : rewardList) {
        if (reward.num > 0 && GoesIntoOrbs(JustifyRewardType(reward.name)) &&
            MatchObjectDefinition::ContainsKey(reward.name))
            objects.emplace_back(reward.name, reward.num, Game::CurrentLevelID());
    }
    // With nothing left for an orb, the waiting list is not touched and no drop is tried.
    if (objects.empty())
        co_return;
    RewardPackSystem& packs = RewardPackSystem::Instance();
    RewardPackSystem::Rewards currencies;
    // Storing comes before dropping, so that a kill between the two leaves the objects waiting
    // rather than lost.
    packs.AddRewardPackItem(objects, currencies);
    co_await packs.TryGiveRewardInCurrentScene(tipName);
}

// Reads the text that EntryText writes, oldest entry first, and passes over what does not fit.
// "Gift:A,2|B,1" gives the tip "Gift" with two of A and one of B; "Gift" alone has no objects and
// is skipped. An empty store gives an empty list.
std::vector<GiftRewardContainer> UIGlobal::TryGetGiveRewardInGarden_WithTip() {
    std::vector<GiftRewardContainer> entries;
    for (const std::string& text : Split(kPendingKey.Get(), ';')) {
        const auto tipAndObjects = Split(text, ':');
        if (tipAndObjects.size() != 2 && tipAndObjects.size() != 3)
            continue;
        // An entry of two parts has no term, and TipOf then falls back on the stored words.
        GiftRewardContainer entry{{}, tipAndObjects[0], tipAndObjects.size() == 3 ? tipAndObjects[2] : ""};
        for (const std::string& object : Split(tipAndObjects[1], '|')) {
            // A count that is no number becomes 0, which GiveRewardDirectly later drops.
            if (const auto parts = Split(object, ','); parts.size() == 2)
                entry.rewardList.push_back({parts[0], engine::TryParseInt(parts[1]).value_or(0)});
        }
        if (!entry.rewardList.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

Task<> UIGlobal::TryGiveRewardInGarden() {
    // One replay is shared by all callers. It lives on the heap and is never freed, so no
    // destructor runs for it when the program exits.
    static Task<>& replay = *new Task<>;
    // While a replay is running, further callers join it instead of starting a second one, which
    // could drop the same first entry again.
    if (replay.IsDone())
        replay = ReplayPending();
    // Waits on a copy, because a later call may put a new replay into the shared variable.
    co_await Task<>(replay);
}

// A task for callers that await one; the work itself has no wait in it.
Task<> UIGlobal::GiveRewardInGarden_ByNameCount(std::string name, int count, EnumEconEarnType earnType, bool ShowTip) {
    GiveRewardInGardenNow(name, count, earnType, ShowTip);
    co_return;
}

void UIGlobal::GiveRewardInGardenNow(const std::string& name, int count, EnumEconEarnType earnType, bool ShowTip,
                                     bool playCollectSound) {
    Shared<MatchObjectDefinition> definition;
    // The order matters: a count below 1 must stop before anything is credited. A currency is
    // granted within the condition and ends the method without tip or sound. The last test also
    // fills `definition`, which the tip needs.
    if (count < 1 || GrantCurrency(JustifyRewardType(name), count, earnType) ||
        !MatchObjectDefinition::TryGetValue(name, definition))
        return;

    // Captures by value, since under an advert it runs long after this method has returned.
    const auto show = [playCollectSound, ShowTip, definition] {
        if (playCollectSound)
            AudioManager::Instance()->Play(AudioManager::SFX_VictoryChest_TapCollect);
        if (ShowTip) {
            Toast::Instance().ShowTip(
                engine::Format(ScriptLocalization::Get("SceneUI/Receive_Reward"), definition->Name()),
                InfoTextColorID::Green);
        }
    };
    // Away from home each copy is saved as a record of its own, so a count of 3 adds three, and
    // the tip comes at once.
    if (!Game::InAHomeArea()) {
        for (int i = 0; i < count; ++i) {
            if (const Shared<SaveData_DrawnObject> record = GiftRecord(name))
                SaveLoad::AddItemToSavedBringHomeRewards(record);
        }
        return show();
    }
    if (!AdManager::Instance().AdvertUp()) {
        JumpOntoTheBoard(name, count);
        return show();
    }
    // Under a rewarded advert's card they wait in the home's stored list, which a kill or a quit keeps and the next
    // load drops in an orb, and jump onto the board once the card has been closed.
    const RewardPackItem waiting(name, count);
    RewardPackSystem::Rewards currencies;
    RewardPackSystem::Instance().AddRewardPackItem({waiting}, currencies);
    AdManager::Instance().AfterAdvertClosed([waiting, show] {
        // If the player has left home by then, the objects stay in the stored list and no tip
        // appears.
        if (!Game::InAHomeArea())
            return;
        // Taking the objects off the list and putting them on the board belong to one save; saved
        // apart, a kill between them could lose the objects or give them twice.
        QzSaveLoad::SaveTogether([&] {
            // False means that the list no longer holds them, so nothing jumps and they are not
            // given a second time.
            if (RewardPackSystem::Instance().TakeWaiting(waiting))
                JumpOntoTheBoard(waiting.Name, waiting.Num);
        });
        show();
    });
}
