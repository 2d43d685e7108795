/*
 * Holds the booster counts, the remembered choice of the entry panel and the end times of infinite
 * use, and keeps them in step with storage. Small tables tie a kind to its member and its storage
 * key, so loading, saving and lookup are loops over rows. Changes to the stock find their counter
 * through CountOf and finish in SaveData, which writes the counts as a whole. The windows of
 * infinite use have a separate load and save, and the save writes nothing until the load has run.
 */
#include "match3/bridge/match3_item_manager.h"

#include "core/globals/globals.h"
#include "game/consts.h"
#include "platform/common/event_manager.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

using engine::DateTimeOffset;
using match3::PropsType;

namespace {

// The member pointer lets one row serve LoadData, SaveData and CountOf. A kind without a row, such
// as Plane, has no counter.
struct Stock {
    PropsType type;
    int Match3ItemManager::* count;
    StoredInt key;
};

// In the order of their storage keys.
const Stock kStocks[] = {
    {PropsType::Spoon, &Match3ItemManager::ItemCount_Spoon, StoredInt{"Match3ItemCount_1", BackedUp{7}}},
    {PropsType::Brush, &Match3ItemManager::ItemCount_Brush, StoredInt{"Match3ItemCount_2", BackedUp{8}}},
    {PropsType::ColorBomb, &Match3ItemManager::ItemCount_ColoBomb, StoredInt{"Match3ItemCount_3", BackedUp{9}}},
    {PropsType::HoriAndVert, &Match3ItemManager::ItemCount_HoriAndVert, StoredInt{"Match3ItemCount_4", BackedUp{10}}},
    {PropsType::BigBomb, &Match3ItemManager::ItemCount_BigBomb, StoredInt{"Match3ItemCount_5", BackedUp{11}}},
    {PropsType::Glove, &Match3ItemManager::ItemCount_Glove, StoredInt{"Match3ItemCount_6", BackedUp{12}}},
    {PropsType::Bell, &Match3ItemManager::ItemCount_Bell, StoredInt{"Match3ItemCount_7", BackedUp{13}}},
};

// The remembered choice of the entry panel, in the order in which it is read back.
const std::pair<PropsType, StoredFlag> kReplaceMemory[] = {
    {PropsType::HoriAndVert, StoredFlag{"Match3Item_ReplaceMemory_2"}},
    {PropsType::BigBomb, StoredFlag{"Match3Item_ReplaceMemory_3"}},
    {PropsType::ColorBomb, StoredFlag{"Match3Item_ReplaceMemory_1"}},
};

struct UnlockTip {
    PropsType type;
    bool Match3ItemManager::* shown;
    StoredFlag key;
};

const UnlockTip kUnlockTips[] = {
    {PropsType::Spoon, &Match3ItemManager::hasShowUnlockTip_Spoon, StoredFlag{"Match3Item_HasShowUnlock_Spoon"}},
    {PropsType::Brush, &Match3ItemManager::hasShowUnlockTip_Brush, StoredFlag{"Match3Item_HasShowUnlock_Brush"}},
    {PropsType::Glove, &Match3ItemManager::hasShowUnlockTip_Glove, StoredFlag{"Match3Item_HasShowUnlock_Glove"}},
    {PropsType::Bell, &Match3ItemManager::hasShowUnlockTip_Bell, StoredFlag{"Match3Item_HasShowUnlock_Bell"}},
};

const StoredFlag kFreshmanKey{"Match3Item_GiveFreshmanReward", BackedUp{14}};
const StoredLong kCheckTimeKey{"Match3_InfiniteProps_CheckTime", BackedUp{18}};
constexpr int kFreshmanCount = 3;
// The starter stock is added in this order.
const PropsType kFreshmanOrder[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb, PropsType::Spoon,
                                    PropsType::Brush,       PropsType::Glove,   PropsType::Bell};
// What the random draws pick from, by the numbers 0, 1 and 2.
const PropsType kRandomBoosters[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb};
// Plane has no row in kStocks, so AddItem would ignore it; a piece drawn from here is meant for
// the board.
const PropsType kRandomPieces[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::Plane};

// How far the stored check time may lie ahead of the server's clock before the windows are
// dropped.
const engine::TimeSpan kCheckTimeTolerance = engine::TimeSpan::FromMinutes(1);

DateTimeOffset Now() {
    return TimerSystem::ServerUtcNow();
}

// Ticks of 0 or less give the default value, the same one that marks a cancelled window.
DateTimeOffset FromTicks(std::int64_t ticks) {
    return ticks > 0 ? DateTimeOffset(engine::DateTime(ticks, engine::DateTimeKind::Utc)) : DateTimeOffset();
}

} // namespace

// One pre-level booster's window of infinite use.
struct Match3ItemManager::Window {
    PropsType type;
    DateTimeOffset Match3ItemManager::* endTime;
    Shared<Qelm::Timer::TimerBase> Match3ItemManager::* timer;
    const StoredLong* key;
    // Raised both when the window is extended and when it ends, so a listener has to ask
    // InInfinite which of the two happened.
    const char* event;
};

namespace {

const StoredLong kInfiniteColorBombEnd{"Match3_InfiniteColorBomb_EndTime", BackedUp{15}};
const StoredLong kInfiniteHoriAndVertEnd{"Match3_InfiniteHoriAndVert_EndTime", BackedUp{16}};
const StoredLong kInfiniteBigBombEnd{"Match3_InfiniteBigBomb_EndTime", BackedUp{17}};

} // namespace

// In the order in which their timers are armed at load.
std::span<const Match3ItemManager::Window> Match3ItemManager::Windows() {
    // Static, because WindowOf hands out pointers into this table.
    static const Window windows[] = {
        {PropsType::ColorBomb, &Match3ItemManager::InfiniteColorBomb_EndTime,
         &Match3ItemManager::timer_InfiniteColorBombEnd, &kInfiniteColorBombEnd, Consts::Match3InfiniteColorBombChange},
        {PropsType::HoriAndVert, &Match3ItemManager::InfiniteHoriAndVert_EndTime,
         &Match3ItemManager::timer_InfiniteHoriAndVertEnd, &kInfiniteHoriAndVertEnd,
         Consts::Match3InfiniteHoriAndVertChange},
        {PropsType::BigBomb, &Match3ItemManager::InfiniteBigBomb_EndTime, &Match3ItemManager::timer_InfiniteBigBombEnd,
         &kInfiniteBigBombEnd, Consts::Match3InfiniteBigBombChange},
    };
    return windows;
}

const StoredFlag& Match3ItemManager::ReplaceMemoryOf(PropsType propsType) {
    for (const auto& [type, key] : kReplaceMemory) {
        if (type == propsType)
            return key;
    }
    // The result is a reference, so there is no empty answer to give as WindowOf does with null.
    throw std::invalid_argument("No choice of the entry panel is remembered for this booster");
}

const Match3ItemManager::Window* Match3ItemManager::WindowOf(PropsType propsType) {
    for (const Window& window : Windows()) {
        if (window.type == propsType)
            return &window;
    }
    return nullptr;
}

// --- Start-up and reload ---

void Match3ItemManager::LoadData() {
    for (const Stock& stock : kStocks)
        this->*stock.count = stock.key.Get();
    // LoadData also runs on a reload, where the old entries would otherwise be doubled.
    replaceItems.clear();
    for (const auto& [type, key] : kReplaceMemory) {
        if (key.Get())
            replaceItems.push_back(type);
    }
    hasGiveFreshmanReward = kFreshmanKey.Get();
    // Has to follow the reading of the counts and the choice: a grant goes through AddItem to
    // SaveData, which would otherwise store the unloaded zeros over the player's stock.
    CheckFreshmanReward();
    for (const UnlockTip& tip : kUnlockTips)
        this->*tip.shown = tip.key.Get();
    LoadInfinitePropsData();
}

// An empty choice leaves the remembered one as it was.
void Match3ItemManager::SaveData() const {
    for (const Stock& stock : kStocks)
        stock.key.Set(this->*stock.count);
    // Every stock change comes through here, so without this return, using a booster while nothing
    // is chosen would set all three flags to false.
    if (replaceItems.empty())
        return;
    // Unchosen kinds are written as well: with only BigBomb chosen, its flag becomes true and the
    // other two false.
    for (const auto& [type, key] : kReplaceMemory)
        key.Set(engine::Contains(replaceItems, type));
}

void Match3ItemManager::CheckFreshmanReward() {
    if (hasGiveFreshmanReward)
        return;
    hasGiveFreshmanReward = true;
    kFreshmanKey.Set(true);
    for (const PropsType type : kFreshmanOrder)
        AddItem(type, kFreshmanCount);
}

// Nothing is saved first, so counts written straight to the members and not yet stored are lost.
// The starter stock is given again if its stored flag reads false.
void Match3ItemManager::ReloadAction() {
    for (const Stock& stock : kStocks)
        this->*stock.count = 0;
    hasGiveFreshmanReward = false;
    LoadData();
}

// --- The stock ---

int* Match3ItemManager::CountOf(PropsType propsType) {
    for (const Stock& stock : kStocks) {
        if (stock.type == propsType)
            return &(this->*stock.count);
    }
    return nullptr;
}

const int* Match3ItemManager::CountOf(PropsType propsType) const {
    // The cast is harmless because the other overload only looks the counter up, and the result is
    // const again.
    return const_cast<Match3ItemManager*>(this)->CountOf(propsType);
}

int Match3ItemManager::GetItemNum(PropsType propsType) const {
    const int* count = CountOf(propsType);
    return count ? *count : 0;
}

// A negative num is added as it stands; the floor of 0 is kept by UseItem alone.
void Match3ItemManager::AddItem(PropsType propsType, int num) {
    if (int* count = CountOf(propsType))
        *count += num;
    SaveData();
}

// Counts directly instead of calling AddItem, which would save once per entry. Given BigBomb,
// BigBomb and Plane, it raises BigBomb by 2 and skips Plane.
void Match3ItemManager::AddItems(const Props& propsTypes) {
    for (const PropsType type : propsTypes) {
        if (int* count = CountOf(type))
            ++*count;
    }
    SaveData();
}

Match3ItemManager::Props Match3ItemManager::AddRandomItems(int count) {
    Props drawn;
    // Each draw is independent, so a kind can come up more than once. A count of 0 or less draws
    // nothing and saves nothing.
    for (int i = 0; i < count; ++i)
        drawn.push_back(kRandomBoosters[Globals::RandomInt(0, 2)]);
    if (!drawn.empty())
        AddItems(drawn);
    return drawn;
}

Match3ItemManager::Props Match3ItemManager::GenOneRandomItem() {
    return {kRandomPieces[Globals::RandomInt(0, 2)]};
}

// Neither an empty stock nor a running window is reported or checked here, so a caller that
// honours infinite use must ask InInfinite first.
void Match3ItemManager::UseItem(PropsType propsType) {
    if (int* count = CountOf(propsType))
        *count = std::max(*count - 1, 0);
    SaveData();
}

void Match3ItemManager::SaveHasShowUnlock(PropsType propsType) {
    for (const UnlockTip& tip : kUnlockTips) {
        if (tip.type != propsType)
            continue;
        this->*tip.shown = true;
        // Stored at once, since SaveData does not cover these flags.
        tip.key.Set(true);
    }
}

// --- Infinite use ---

bool Match3ItemManager::InInfinite(PropsType propsType) const {
    const Window* window = WindowOf(propsType);
    // The comparison is strict: at the very moment of its end the window is already over.
    return window && this->*window->endTime > Now();
}

bool Match3ItemManager::InInfiniteColorBomb() const {
    return InInfinite(PropsType::ColorBomb);
}

bool Match3ItemManager::InInfiniteHoriAndVert() const {
    return InInfinite(PropsType::HoriAndVert);
}

bool Match3ItemManager::InInfiniteBigBomb() const {
    return InInfinite(PropsType::BigBomb);
}

void Match3ItemManager::AddInfiniteTime(PropsType propsType, int seconds) {
    if (seconds < 1)
        return;
    // Without this load, the save below would return without writing, and a later load would
    // replace the new end time with the stored one.
    if (!hasLoadInfinitePropsData)
        LoadInfinitePropsData();
    const Window* window = WindowOf(propsType);
    if (!window)
        return;
    DateTimeOffset& endTime = this->*window->endTime;
    // At 10:00, adding 600 seconds to a window that ends at 10:20 gives 10:30; one that ended at
    // 9:00 gets 10:10.
    endTime = std::max(Now(), endTime) + engine::TimeSpan::FromSeconds(seconds);
    infiniteProps_CheckTime = Now();
    SaveInfinitePropsData();
    EventManager::ExecuteEvent(window->event);
    ArmEndTimer(*window);
}

void Match3ItemManager::LoadInfinitePropsData() {
    hasLoadInfinitePropsData = true;
    for (const Window& window : Windows())
        this->*window.endTime = FromTicks(window.key->Get());
    infiniteProps_CheckTime = FromTicks(kCheckTimeKey.Get());
    // With the clock at 12:00:00, a stamp of 12:00:40 keeps the windows and one of 12:01:30
    // cancels all three.
    if (infiniteProps_CheckTime > Now() + kCheckTimeTolerance) {
        for (const Window& window : Windows())
            this->*window.endTime = {};
        infiniteProps_CheckTime = {};
    }
    // Timers come last, so that a window cancelled above gets none.
    for (const Window& window : Windows()) {
        if (InInfinite(window.type))
            ArmEndTimer(window);
    }
}

void Match3ItemManager::SaveInfinitePropsData() const {
    // Before the load the end times are still defaults, and writing them would wipe the stored
    // windows.
    if (!hasLoadInfinitePropsData)
        return;
    for (const Window& window : Windows())
        window.key->Set((this->*window.endTime).UtcTicks());
    kCheckTimeKey.Set(infiniteProps_CheckTime.UtcTicks());
}

void Match3ItemManager::ArmEndTimer(const Window& window) {
    Shared<Qelm::Timer::TimerBase>& timer = this->*window.timer;
    // An extended window still has the timer for its earlier end, which would raise the event too
    // soon.
    if (timer)
        TimerSystem::RemoveTimer(timer->TimerID);
    // The callback keeps its own copy of the name and refers to neither the manager nor the
    // window.
    const std::string event = window.event;
    timer = TimerSystem::AddTimer(this->*window.endTime, [event] { EventManager::ExecuteEvent(event); });
}
