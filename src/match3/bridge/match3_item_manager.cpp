#include "match3/bridge/match3_item_manager.h"

#include "core/globals/globals.h"
#include "game/consts.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"

using engine::DateTimeOffset;
using match3::PropsType;

namespace {

struct Stock {
    PropsType type;
    int Match3ItemManager::* count;
    const char* key;
};

// In the order of their storage keys.
const Stock kStocks[] = {
    {PropsType::Spoon, &Match3ItemManager::ItemCount_Spoon, "Match3ItemCount_1"},
    {PropsType::Brush, &Match3ItemManager::ItemCount_Brush, "Match3ItemCount_2"},
    {PropsType::ColorBomb, &Match3ItemManager::ItemCount_ColoBomb, "Match3ItemCount_3"},
    {PropsType::HoriAndVert, &Match3ItemManager::ItemCount_HoriAndVert, "Match3ItemCount_4"},
    {PropsType::BigBomb, &Match3ItemManager::ItemCount_BigBomb, "Match3ItemCount_5"},
    {PropsType::Glove, &Match3ItemManager::ItemCount_Glove, "Match3ItemCount_6"},
    {PropsType::Bell, &Match3ItemManager::ItemCount_Bell, "Match3ItemCount_7"},
};

// The remembered choice of the entry panel, in the order in which it is read back.
const std::pair<PropsType, const char*> kReplaceMemory[] = {
    {PropsType::HoriAndVert, "Match3Item_ReplaceMemory_2"},
    {PropsType::BigBomb, "Match3Item_ReplaceMemory_3"},
    {PropsType::ColorBomb, "Match3Item_ReplaceMemory_1"},
};

struct UnlockTip {
    PropsType type;
    bool Match3ItemManager::* shown;
    const char* key;
};

const UnlockTip kUnlockTips[] = {
    {PropsType::Spoon, &Match3ItemManager::hasShowUnlockTip_Spoon, "Match3Item_HasShowUnlock_Spoon"},
    {PropsType::Brush, &Match3ItemManager::hasShowUnlockTip_Brush, "Match3Item_HasShowUnlock_Brush"},
    {PropsType::Glove, &Match3ItemManager::hasShowUnlockTip_Glove, "Match3Item_HasShowUnlock_Glove"},
    {PropsType::Bell, &Match3ItemManager::hasShowUnlockTip_Bell, "Match3Item_HasShowUnlock_Bell"},
};

constexpr auto kFreshmanKey = "Match3Item_GiveFreshmanReward";
constexpr auto kCheckTimeKey = "Match3_InfiniteProps_CheckTime";
constexpr int kFreshmanCount = 3;
// The starter stock is added in this order.
const PropsType kFreshmanOrder[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb, PropsType::Spoon,
                                    PropsType::Brush,       PropsType::Glove,   PropsType::Bell};
// What the random draws pick from, by the numbers 0, 1 and 2.
const PropsType kRandomBoosters[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb};
const PropsType kRandomPieces[] = {PropsType::HoriAndVert, PropsType::BigBomb, PropsType::Plane};

const engine::TimeSpan kCheckTimeTolerance = engine::TimeSpan::FromMinutes(1);

DateTimeOffset Now() {
    return TimerSystem::ServerUtcNow();
}

DateTimeOffset FromTicks(std::int64_t ticks) {
    return ticks > 0 ? DateTimeOffset(engine::DateTime(ticks, engine::DateTimeKind::Utc)) : DateTimeOffset();
}

} // namespace

// One pre-level booster's window of infinite use.
struct Match3ItemManager::Window {
    PropsType type;
    DateTimeOffset Match3ItemManager::* endTime;
    Shared<Qelm::Timer::TimerBase> Match3ItemManager::* timer;
    const char* key;
    const char* event;
};

// In the order in which their timers are armed at load.
std::span<const Match3ItemManager::Window> Match3ItemManager::Windows() {
    static const Window windows[] = {
        {PropsType::ColorBomb, &Match3ItemManager::InfiniteColorBomb_EndTime,
         &Match3ItemManager::timer_InfiniteColorBombEnd, "Match3_InfiniteColorBomb_EndTime",
         Consts::Match3InfiniteColorBombChange},
        {PropsType::HoriAndVert, &Match3ItemManager::InfiniteHoriAndVert_EndTime,
         &Match3ItemManager::timer_InfiniteHoriAndVertEnd, "Match3_InfiniteHoriAndVert_EndTime",
         Consts::Match3InfiniteHoriAndVertChange},
        {PropsType::BigBomb, &Match3ItemManager::InfiniteBigBomb_EndTime, &Match3ItemManager::timer_InfiniteBigBombEnd,
         "Match3_InfiniteBigBomb_EndTime", Consts::Match3InfiniteBigBombChange},
    };
    return windows;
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
        this->*stock.count = SaveUtils::GetInt(stock.key);
    replaceItems.clear();
    for (const auto& [type, key] : kReplaceMemory) {
        if (SaveUtils::GetBool(key))
            replaceItems.push_back(type);
    }
    hasGiveFreshmanReward = SaveUtils::GetBool(kFreshmanKey);
    CheckFreshmanReward();
    for (const UnlockTip& tip : kUnlockTips)
        this->*tip.shown = SaveUtils::GetBool(tip.key);
    LoadInfinitePropsData();
}

// An empty choice leaves the remembered one as it was.
void Match3ItemManager::SaveData() const {
    for (const Stock& stock : kStocks)
        SaveUtils::SetInt(stock.key, this->*stock.count);
    if (replaceItems.empty())
        return;
    for (const auto& [type, key] : kReplaceMemory)
        SaveUtils::SetBool(key, engine::Contains(replaceItems, type));
}

void Match3ItemManager::CheckFreshmanReward() {
    if (hasGiveFreshmanReward)
        return;
    hasGiveFreshmanReward = true;
    SaveUtils::SetBool(kFreshmanKey, true);
    for (const PropsType type : kFreshmanOrder)
        AddItem(type, kFreshmanCount);
}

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
    return const_cast<Match3ItemManager*>(this)->CountOf(propsType);
}

int Match3ItemManager::GetItemNum(PropsType propsType) const {
    const int* count = CountOf(propsType);
    return count ? *count : 0;
}

void Match3ItemManager::AddItem(PropsType propsType, int num) {
    if (int* count = CountOf(propsType))
        *count += num;
    SaveData();
}

void Match3ItemManager::AddItems(const Props& propsTypes) {
    for (const PropsType type : propsTypes) {
        if (int* count = CountOf(type))
            ++*count;
    }
    SaveData();
}

Match3ItemManager::Props Match3ItemManager::AddRandomItems(int count) {
    Props drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(kRandomBoosters[Globals::RandomInt(0, 2)]);
    if (!drawn.empty())
        AddItems(drawn);
    return drawn;
}

Match3ItemManager::Props Match3ItemManager::GenOneRandomItem() {
    return {kRandomPieces[Globals::RandomInt(0, 2)]};
}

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
        SaveUtils::SetBool(tip.key, true);
    }
}

// --- Infinite use ---

bool Match3ItemManager::InInfinite(PropsType propsType) const {
    const Window* window = WindowOf(propsType);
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
    if (!hasLoadInfinitePropsData)
        LoadInfinitePropsData();
    const Window* window = WindowOf(propsType);
    if (!window)
        return;
    DateTimeOffset& endTime = this->*window->endTime;
    endTime = std::max(Now(), endTime) + engine::TimeSpan::FromSeconds(seconds);
    infiniteProps_CheckTime = Now();
    SaveInfinitePropsData();
    EventManager::ExecuteEvent(window->event);
    ArmEndTimer(*window);
}

void Match3ItemManager::LoadInfinitePropsData() {
    hasLoadInfinitePropsData = true;
    for (const Window& window : Windows())
        this->*window.endTime = FromTicks(SaveUtils::GetLong(window.key));
    infiniteProps_CheckTime = FromTicks(SaveUtils::GetLong(kCheckTimeKey));
    if (infiniteProps_CheckTime > Now() + kCheckTimeTolerance) {
        for (const Window& window : Windows())
            this->*window.endTime = {};
        infiniteProps_CheckTime = {};
    }
    for (const Window& window : Windows()) {
        if (InInfinite(window.type))
            ArmEndTimer(window);
    }
}

void Match3ItemManager::SaveInfinitePropsData() const {
    if (!hasLoadInfinitePropsData)
        return;
    for (const Window& window : Windows())
        SaveUtils::SetLong(window.key, (this->*window.endTime).UtcTicks());
    SaveUtils::SetLong(kCheckTimeKey, infiniteProps_CheckTime.UtcTicks());
}

void Match3ItemManager::ArmEndTimer(const Window& window) {
    Shared<Qelm::Timer::TimerBase>& timer = this->*window.timer;
    if (timer)
        TimerSystem::RemoveTimer(timer->TimerID);
    const std::string event = window.event;
    timer = TimerSystem::AddTimer(this->*window.endTime, [event] { EventManager::ExecuteEvent(event); });
}
