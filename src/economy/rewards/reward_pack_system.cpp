/*
 * Grants rewards by name and keeps those meant for a level until that level can take them.
 * GiveReward pays currencies at once and adds the rest to packDict under their level;
 * TryGiveRewardInCurrentScene then grants the list of the level on screen, with its board objects
 * in one orb. Those objects stay in handedOut until ForgetHandedOut finds them saved with the
 * board, and Placing does the same for objects that a caller makes itself. The store holds both
 * lists together and follows a change only through SaveRewardData_Level.
 */
#include "economy/rewards/reward_pack_system.h"

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "economy/elf_infinity_energy.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/weekend/activity_system_weekend.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/scenes/global_asset.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_shop_config.h"
#include "services/save/drawn_object_record.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/ui_panel_rewards_panel.h"

// One stored list for each level, told apart by the level's id.
const StoredFamily<std::string> RewardPackSystem::SaveKey_RewardPack{"RewardPackSave_"};

using match3::PropsType;

namespace {

using ObjectRecords = std::vector<Shared<SaveData_DrawnObject>>;
using Kind = RewardNameType;

void GrantShopPack(size_t index, int times) {
    const Ref<GlobalAsset> assets = GlobalAsset::Instance();
    if (!assets || !assets->match3ShopConfig || index >= assets->match3ShopConfig->packs.size())
        return;
    std::vector<PropsType> props;
    // An entry of 2 boosters in a pack granted 3 times adds 6. Both factors are held at 0 or more,
    // since a negative count would turn into a huge unsigned one in `insert`.
    for (const Match3RewardPack& entry : assets->match3ShopConfig->packs[index].rewards)
        props.insert(props.end(), std::max(entry.count, 0) * std::max(times, 0), entry.propsType);
    Match3ItemManager::Instance().AddItems(props);
}

void AddObjects(const RewardPackItem& item, ObjectRecords& objects) {
    const auto definition = MatchObjectDefinition::GetDefinition(item.Name);
    const Shared<SaveData_DrawnObject> record = definition ? DrawnObject::Create_SaveData(definition) : nullptr;
    if (!record)
        return;
    record->m_onTapCostPaid = true;
    // Puts the same record in the list Num times, not copies of it, so a change to one entry shows
    // in all of them.
    objects.insert(objects.end(), std::max(item.Num, 0), record);
}

bool IsBoardObject(const RewardPackItem& item) {
    // Has to name the same kinds that Grant passes to AddObjects. A kind missing here would leave
    // the store before the board is saved; one too many would be stored again after it was paid.
    switch (UIGlobal::JustifyRewardType(item.Name)) {
    case Kind::Prefab:
    case Kind::Organize_Props:
    case Kind::Plane:
    case Kind::Billing: return true;
    default: return false;
    }
}

// Board objects are only gathered, so that they can drop together.
void Grant(const RewardPackItem& item, ObjectRecords& objects) {
    const int n = item.Num;
    Match3ItemManager& boosters = Match3ItemManager::Instance();
    // There is no default case: a kind without a case of its own would grant nothing and give no
    // sign of it.
    switch (UIGlobal::JustifyRewardType(item.Name)) {
    case Kind::Gems: Currencies::Credit(CurrencyID::Premium, n, item.Source); return;
    case Kind::Coin: return Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID::Emblems, n, item.Source);
    case Kind::Stone: return Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID::Stone, n, item.Source);
    case Kind::Energy:
        return Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID::Energy, n, item.Source);
    // For this kind and the other infinite ones the number is a length of time, not a count.
    case Kind::ElfInfinityEnergy: return ElfInfinityEnergy::Instance().AddInfinityTime(n);

    case Kind::MatchEnergy_1: return Match3EnergyManager::Instance().RewardMatch3Energy(n);
    case Kind::Match3InfiniteEnergy: return Match3EnergyManager::Instance().AddInfiniteTime(n);
    case Kind::BigBomb: return boosters.AddItem(PropsType::BigBomb, n);
    case Kind::HoriAndVert: return boosters.AddItem(PropsType::HoriAndVert, n);
    case Kind::ColorBomb: return boosters.AddItem(PropsType::ColorBomb, n);
    case Kind::Spoon: return boosters.AddItem(PropsType::Spoon, n);
    case Kind::Brush: return boosters.AddItem(PropsType::Brush, n);
    case Kind::Glove: return boosters.AddItem(PropsType::Glove, n);
    case Kind::Bell: return boosters.AddItem(PropsType::Bell, n);
    case Kind::Match3InfiniteHoriAndVert: return boosters.AddInfiniteTime(PropsType::HoriAndVert, n);
    case Kind::Match3InfiniteColorBomb: return boosters.AddInfiniteTime(PropsType::ColorBomb, n);
    case Kind::Match3InfiniteBigBomb: return boosters.AddInfiniteTime(PropsType::BigBomb, n);
    case Kind::Match3ShopPack1: return GrantShopPack(0, n);
    case Kind::Match3ShopPack2: return GrantShopPack(1, n);

    case Kind::Jigsaw: ActivitySystem_Jigsaw::Instance().TryAddJigsawCount(n); return;
    case Kind::EventCoin: return ActivitySystem_EventShop::Instance().AddEventCoin(n);
    case Kind::EventEnergy: return ActivitySystem_Weekend::Instance().AddEnergy(n);
    case Kind::Match3InfiniteDoubleTomato: return ActivitySystem_Weekend::Instance().AddInfiniteDoubleTomatoTime(n);

    case Kind::Prefab:
    case Kind::Organize_Props:
    case Kind::Plane:
    case Kind::Billing: return AddObjects(item, objects);
    case Kind::Puzzle_pieces:
    case Kind::Coin_Tower:
    case Kind::MoveChance: return;
    }
}

Vector2 OrbLandingPoint() {
    if (Game::InAHomeArea())
        return Level::Level_Home_Spring_Position;
    const auto& weekend = ActivitySystem_Weekend::Instance();
    // Both conditions are needed: in an event area without a running weekend activity the orb
    // lands near the origin.
    const bool isInWeekendMap = Game::InAnEventArea() && weekend.ActivityState_ == ActivityState::Playing;
    return isInWeekendMap ? weekend.MapRewardPosition() : Vector2(0);
}

// Between a scene change's save and the next level's load, an orb would be made on a board that is never saved.
bool CanTakeRewards() {
    // Comes first because the line below reads the current level without testing that there is
    // one.
    if (!Game::InLevelOrHome() || Game::IsChangingScenes)
        return false;
    return Game::GameState != GameStateID::LoadingLevel && Game::Instance()->CurrentLevel->LoadComplete;
}

RewardPackItem ItemOf(const RewardPack& pack) {
    return {pack.Name(), pack.Num, pack.Target(), pack.Source()};
}

} // namespace

// Shows rewards and grants none: the panel receives only names and numbers, and GiveReward has
// made its grants before it calls this.
void RewardPackSystem::ShowRewardsPanel(const Rewards& rewards, int splitNum, std::function<void()> callback) {
    AudioManager::Instance()->Play(AudioManager::SFX_VictoryChest_TapCollect);
    VibrateSystem::Haptic(HapticType::LightImpact);
    std::vector<GiftReward> gifts;
    for (const RewardPackItem& item : rewards)
        gifts.push_back({item.Name, item.Num});
    const auto request = MakeShared<UIPanelData_RewardsPanel>(0, gifts, UIShowLayer::Popup, "", std::move(callback));
    request->SplitNum = splitNum;
    UISystem::Instance().ShowUI(request);
}

Task<> RewardPackSystem::GiveReward(Rewards rewards, bool showRewardsPanel, Wording tip, bool isLockCamera,
                                    std::function<void()> callback) {
    return GiveReward(0, std::move(rewards), showRewardsPanel, std::move(tip), isLockCamera, std::move(callback));
}

// The list and the wording are taken by value because a coroutine can outlive the caller's
// temporaries; a reference to one would dangle after the first wait.
Task<> RewardPackSystem::GiveReward(int spiltNum, Rewards rewards, bool showRewardsPanel, Wording tip,
                                    bool isLockCamera, std::function<void()> callback) {
    if (rewards.empty())
        co_return;
    Rewards currencies;
    // Stores the rewards meant for levels before the first wait, so that a game killed while the
    // currencies are granted still finds them.
    AddRewardPackItem(rewards, currencies);
    co_await GiveRewardDirectly(tip, currencies, isLockCamera);
    // Grants the whole list of the level on screen, with what was left there earlier. Rewards for
    // another level stay in the store until this runs there.
    co_await TryGiveRewardInCurrentScene(tip, isLockCamera);
    // The callback is handed to the panel and called nowhere else here, so without the panel, or
    // with an empty list, it does not run.
    if (showRewardsPanel)
        ShowRewardsPanel(rewards, spiltNum, callback);
}

void RewardPackSystem::GiveReward(const RewardPackItem& reward, bool showRewardsPanel, const Wording& tip,
                                  bool isLockCamera) {
    // The task is not awaited: the caller goes on while the orb may still be dropping.
    GiveReward(Rewards{reward}, showRewardsPanel, tip, isLockCamera);
}

void RewardPackSystem::GiveReward(const RewardPackContainer& packContainer, bool showRewardsPanel) {
    Rewards rewards;
    std::ranges::transform(packContainer.Rewards, std::back_inserter(rewards), ItemOf);
    GiveReward(std::move(rewards), showRewardsPanel);
}

void RewardPackSystem::GiveReward(const RewardPack& pack, bool showRewardsPanel) {
    GiveReward(ItemOf(pack), showRewardsPanel);
}

Task<> RewardPackSystem::TryGiveRewardInCurrentScene(Wording tip, bool isLockCamera) {
    if (!CanTakeRewards())
        co_return;
    const std::string levelID = Game::CurrentLevelID();
    TryLoadRewardDataInLevel(levelID);
    // Taken out before the wait, so that a grant which overlaps this one neither repeats nor loses any. The board
    // objects among them stay in the stored list until a save of the board holds their orb.
    Rewards due = std::exchange(packDict.At(levelID), {});
    if (due.empty())
        co_return;
    // Under a rewarded advert's card, what needs no board is granted at once, and the board objects stay in the stored
    // list and drop in their orb once it has been closed.
    if (AdManager::Instance().AdvertUp()) {
        // The exchange above left this list empty, so it ends up with the board objects alone.
        // From a booster and an object, the booster is granted now and only the object is stored
        // again.
        Rewards& waiting = packDict.At(levelID);
        // Stays empty: Grant adds to it only for board objects, and those take the other branch.
        ObjectRecords none;
        for (const RewardPackItem& item : due) {
            if (IsBoardObject(item))
                waiting.push_back(item);
            else
                Grant(item, none);
        }
        SaveRewardData_Level(levelID);
        if (!waiting.empty()) {
            AdManager::Instance().AfterAdvertClosed(
                [tip, isLockCamera] { Instance().TryGiveRewardInCurrentScene(tip, isLockCamera); });
        }
        co_return;
    }
    const Ref<DrawnObject> orb = GrantAll(tip, due);
    HandedOut batch{{}, orb};
    std::ranges::copy_if(due, std::back_inserter(batch.objects), IsBoardObject);
    // Has to be noted before the save below, which writes packDict and handedOut together. The
    // objects have already left packDict, so without this entry the save would drop them from the
    // store while their orb is in no board save yet.
    if (orb && !batch.objects.empty())
        handedOut.GetOrAdd(levelID).push_back(std::move(batch));
    SaveRewardData_Level(levelID);
    // The wait comes last, when the grants are made and the store is up to date, so leaving the
    // game during the drop changes neither.
    co_await DropOrb(orb, isLockCamera);
}

Task<> RewardPackSystem::GiveRewardDirectly(Wording tipName, Rewards rewardList, bool isLockCamera) {
    co_await DropOrb(GrantAll(tipName, rewardList), isLockCamera);
}

// Grants at once what needs no board and gathers the rest into a single orb. Null means that there
// was nothing for the board, and DropOrb accepts that.
Ref<DrawnObject> RewardPackSystem::GrantAll(const Wording& tipName, const Rewards& rewardList) {
    ObjectRecords objects;
    for (const RewardPackItem& item : rewardList)
        Grant(item, objects);
    if (objects.empty())
        return nullptr;
    const Ref<DrawnObject> orb = Level::CreateLevelLootOrb(objects);
    orb->SetLabelFrom(tipName);
    orb->CustomLootBundle()->IsLevelReward = true;
    orb->SetRootPosition(Level::RewardOrbLandingPointNear(OrbLandingPoint(), orb));
    return orb;
}

Task<> RewardPackSystem::DropOrb(Ref<DrawnObject> orb, bool isLockCamera) {
    if (!orb)
        co_return;
    co_await Level::DropLevelLootOrb_UseForGiveReward(orb);
    // The orb may have gone during the drop, so it is tested again before the camera follows it.
    if (!orb || isLockCamera)
        co_return;
    CameraManager::Instance()->SetFollowTarget(orb, true);
    CameraManager::Instance()->SetCameraCenterOffset(0, 0, 0, 0);
}

// --- The lists that wait for a level ---

void RewardPackSystem::AddRewardPackItem(const Rewards& list, Rewards& currencyList) {
    currencyList.clear();
    std::vector<std::string> levels;
    // Works on a copy, because FixTargetLevelID changes the item and the caller still shows the
    // list as it was given.
    for (RewardPackItem item : list) {
        item.FixTargetLevelID();
        if (item.IsCurrency()) {
            currencyList.push_back(item);
            continue;
        }
        // Each level is noted once, so that five rewards for two levels cost two writes to the
        // store and not five.
        engine::AddUnique(levels, item.TargetLevelID);
        TryLoadRewardDataInLevel(item.TargetLevelID);
        packDict.At(item.TargetLevelID).push_back(item);
    }
    for (const std::string& levelID : levels)
        SaveRewardData_Level(levelID);
}

// Takes back one reward that still waits, the first with the same name and number; a waiting 5
// does not match a request for 3. The target level is used as it stands, so it must already be
// settled. Objects that were handed out are not searched.
bool RewardPackSystem::TakeWaiting(const RewardPackItem& item) {
    TryLoadRewardDataInLevel(item.TargetLevelID);
    Rewards& waiting = packDict.At(item.TargetLevelID);
    const auto found = std::ranges::find_if(
        waiting, [&](const RewardPackItem& other) { return other.Name == item.Name && other.Num == item.Num; });
    if (found == waiting.end())
        return false;
    waiting.erase(found);
    SaveRewardData_Level(item.TargetLevelID);
    return true;
}

void RewardPackSystem::TryLoadRewardDataInLevel(const std::string& levelID) {
    // A list is read from the store only once, since a second read would replace what has been
    // added in memory.
    if (!packDict.Contains(levelID))
        LoadRewardData_Level(levelID);
}

void RewardPackSystem::LoadRewardData_Level(const std::string& levelID) {
    packDict.Set(levelID, RewardPackItem::StringToList(SaveKey_RewardPack(levelID).Get()));
}

void RewardPackSystem::SaveRewardData_Level(const std::string& levelID) {
    // The stored list is what waits plus what was handed out and is not yet saved with the board:
    // one waiting object and a batch of two are stored as three. After a restart all three are
    // waiting again.
    Rewards waiting = packDict.Get(levelID);
    for (const HandedOut& batch : handedOut.Get(levelID))
        waiting.insert(waiting.end(), batch.objects.begin(), batch.objects.end());
    // An empty list leaves no key behind, and loading treats the level as one with nothing
    // waiting.
    if (waiting.empty())
        SaveKey_RewardPack(levelID).Delete();
    else
        SaveKey_RewardPack(levelID).Set(RewardPackItem::ListToString(waiting));
}

void RewardPackSystem::ForgetLoadedLists() {
    // Both have to go together. The stored list includes the handed-out objects, so reading it
    // again while handedOut still held them would store them twice at the next save.
    packDict.Clear();
    handedOut.Clear();
}

// Lets go of the batches that the level's board now holds. It belongs after a save of that board:
// earlier, a kill would lose objects that neither the board's save nor this list has.
void RewardPackSystem::ForgetHandedOut(const std::string& levelID) {
    std::vector<HandedOut>* batches = handedOut.Find(levelID);
    if (!batches || batches->empty())
        return;
    // An orb that is gone or going has let its objects out onto the board, where the save finds them; one that is
    // still arriving is not saved yet. Each orb is asked as the save's list asks the objects of the garden, where that
    // whole list was made for these few.
    const auto isSaved = [](const Ref<DrawnObject>& orb) {
        const DrawnObjects* kind = DrawnObject::DrawnObjectLists.Find(orb->Definition);
        // Starts as false, so that an orb that is not among the garden's objects, or whose
        // question fails, keeps its batch in the store.
        bool saved = false;
        if (kind && engine::Contains(*kind, orb))
            engine::RunContained("choosing objects to save", [&] { saved = orb->ShouldSaveToLevelFile(); });
        return saved;
    };
    const size_t erased = std::erase_if(*batches, [&](const HandedOut& batch) {
        const Ref<DrawnObject>& orb = batch.orb;
        // A batch with a placing number has no orb because its object is not made yet, not because
        // the orb is gone, so it has to be left alone.
        return batch.placing == 0 && (!orb || orb->IsDying() || isSaved(orb));
    });
    if (erased > 0)
        SaveRewardData_Level(levelID);
}

// --- Objects that a caller makes itself ---

auto RewardPackSystem::FindPlacing(const std::string& levelID, int placing) -> std::vector<HandedOut>::iterator {
    // Looks a batch up by its number, because positions shift when other batches are added or
    // erased. For the same reason the iterator is good only until the next such change.
    std::vector<HandedOut>& batches = handedOut.GetOrAdd(levelID);
    return std::ranges::find(batches, placing, &HandedOut::placing);
}

RewardPackSystem::Placing::Placing(const Rewards& objects) : m_levelID(Game::CurrentLevelID()) {
    RewardPackSystem& system = Instance();
    // Needed before the save below: with the level's list not loaded, that save would write only
    // the new objects over those already waiting in the store.
    system.TryLoadRewardDataInLevel(m_levelID);
    std::vector<HandedOut>& batches = system.handedOut.GetOrAdd(m_levelID);
    for (const RewardPackItem& item : objects) {
        for (int i = 0; i < item.Num; ++i) {
            RewardPackItem one(item.Name, 1, m_levelID, item.Source);
            one.FixTargetLevelID();
            // An item of 3 becomes three batches of one, each with its own number, so that each
            // object can be settled alone. The number 0 is kept for batches that no Placing owns
            // any more.
            batches.push_back({{one}, nullptr, ++system.lastPlacing});
            m_waiting.push_back(system.lastPlacing);
        }
    }
    if (!m_waiting.empty())
        system.SaveRewardData_Level(m_levelID);
}

void RewardPackSystem::Placing::Made(const Ref<DrawnObject>& made) {
    // A call beyond the number of objects announced does nothing.
    if (m_waiting.empty())
        return;
    RewardPackSystem& system = Instance();
    // The calls carry no name: each one settles the oldest object still open, so they have to come
    // in the order of the constructor's list.
    const auto batch = system.FindPlacing(m_levelID, m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    // The batch can be missing when ForgetLoadedLists has run since it was made.
    if (batch == system.handedOut.GetOrAdd(m_levelID).end())
        return;
    // From here on ForgetHandedOut may drop the batch, once the board's save holds the object.
    batch->placing = 0;
    batch->orb = made;
    // One that could not be made is not given: it leaves the stored list at once.
    if (!made) {
        system.handedOut.GetOrAdd(m_levelID).erase(batch);
        system.SaveRewardData_Level(m_levelID);
    }
}

bool RewardPackSystem::Placing::LevelOnScreen() const {
    // The id alone is not enough: during a match-3 game or a scene change the board cannot take
    // objects even if the level is still the same.
    return Game::CurrentLevelID() == m_levelID && !Game::InMatch3Area() && !Game::IsChangingScenes;
}

// Those that were never made wait for their level, as if they had been granted for it.
RewardPackSystem::Placing::~Placing() {
    // A game that is ending keeps them in the store, where the next start finds them.
    if (m_waiting.empty() || !Game::Instance())
        return;
    // Contained because an exception that leaves a destructor ends the program.
    engine::RunContained("keeping the objects that were not made", [&] {
        RewardPackSystem& system = Instance();
        for (const int placing : m_waiting) {
            const auto batch = system.FindPlacing(m_levelID, placing);
            if (batch == system.handedOut.GetOrAdd(m_levelID).end())
                continue;
            // Moves the object from handedOut to packDict, where TryGiveRewardInCurrentScene will
            // find it. It is copied before the erase, which makes `batch` invalid.
            engine::AddRange(system.packDict.GetOrAdd(m_levelID), batch->objects);
            system.handedOut.GetOrAdd(m_levelID).erase(batch);
        }
        system.SaveRewardData_Level(m_levelID);
    });
}
