/*
 * Keeps the day's goals: draws or restores them, counts game events towards them, pays their
 * rewards and stores the result. Events arrive by two routes, GameActionHandler::OnAction for
 * actions on objects and the facts for the rest, and both end in one of the two checkers, which
 * raise TimesDoneSoFar and save. Init has to build the circle of rewards before it loads, because
 * ReadStream writes the stored marks into existing entries. WriteStream and ReadStream, with
 * WriteGoal and ReadGoal, must agree field by field, since the stream holds no field names.
 */
#include "progress/daily/daily_goals_manager.h"

#include "core/debug/debug_setting.h"
#include "core/formats/qz_binary.h"
#include "economy/rewards/reward_item.h"
#include "game/facts/garden_facts.h"
#include "game/facts/play_facts.h"
#include "game/facts/shop_facts.h"
#include "game/facts/wallet_facts.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/daily/daily_goal_definition.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/goal.h"
#include "services/sync/mm_utils.h"

const StoredText DailyGoalsManager::MMKV_STREAM_KEYNAME{"mk_dailytask"};

using Manager = DailyGoalsManager;
using Action = GameActionTypeID;

namespace {

// Both numbers are written into the stream and tell the readers which fields follow. From 2 on,
// the stream holds the marks of the circle and each goal holds its own definition.
constexpr uint8_t kStreamVersion = 2;
constexpr uint8_t kGoalVersion = 2;

// The five actions whose goals may ask for an object.
bool IsObjectAction(Action type) {
    return type == Action::Create || type == Action::Match || type == Action::Match5Plus || type == Action::Activate ||
           type == Action::DropDragonOn;
}

// Tells whether the object fits the goal. Goals for other actions take anything, null included,
// while a goal for an object action refuses a missing object or one without a definition.
bool Conforms(DailyGoals& goal, const Ref<DrawnObject>& object) {
    const Shared<DailyGoalDefinition> definition = goal.GoalDefinition();
    if (!definition || !IsObjectAction(definition->ObjectiveType))
        return true;
    if (!object || !object->Definition)
        return false;
    // The name is tried first, and a goal that names an object may also take a whole category.
    const std::string& name = definition->ObjectTargetPrefabName;
    return (!name.empty() && Goal::PassesNameTest(name, object)) ||
           Goal::PassesCategoryTest(definition->ObjectTargetCategory, object);
}

// Spending counts towards the goals of the day that ask for it.
void CountSpending(const facts::Spent& spent) {
    // Other currencies count towards no goal.
    if (spent.currency == CurrencyID::Emblems)
        Manager::RegistSpendAction(Action::CoinSpend, spent.amount);
    else if (spent.currency == CurrencyID::Stone)
        Manager::RegistSpendAction(Action::OreSpend, spent.amount);
    else if (spent.currency == CurrencyID::Premium)
        Manager::RegistSpendAction(Action::CurrencySpend, spent.amount);
}

// The first win of this level opens the daily goals, and does not count for them.
constexpr int kDailyGoalsLevelIndex = 4;

void CountLevelWon(const facts::LevelWon& won) {
    // For level index 4, a win with timesWon 1 is left out and one with timesWon 2 counts. For
    // other levels the first win counts too.
    if (won.timesWon > 1 || won.levelIndex != kDailyGoalsLevelIndex)
        Manager::RegistActionSatisfyOnce(Action::CompleteLevel);
}

// The constant exists for its initialiser, which subscribes the handlers during static
// initialisation, independently of Init. An event that comes before any goals are loaded finds
// TodayGoals empty and changes nothing.
[[maybe_unused]] const bool kListens = [] {
    facts::OnSpent.Subscribe(facts::SpentStep::Goals, &CountSpending);
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
    facts::OnSold.Subscribe(+[](const facts::Sold&) { Manager::RegistActionSatisfyOnce(Action::SellAnyItem); });
    facts::OnLevelWon.Subscribe(&CountLevelWon);
    facts::OnCellHealed.Subscribe(
        facts::CellHealedStep::Goals,
        +[](const facts::CellHealed&) { Manager::RegistActionSatisfyOnce(Action::HealLandCell); });
    facts::OnAdvertWatched.Subscribe(
        +[](const facts::AdvertWatched&) { Manager::RegistActionSatisfyOnce(Action::WatchAD); });
    facts::OnPurchased.Subscribe(
        +[](const facts::Purchased&) { Manager::RegistActionSatisfyOnce(Action::ShopShopping); });
    return true;
}();

engine::DateTime ServerToday() {
    return TimerSystem::ServerUtcNow().UtcDateTime().Date();
}

// The definition is stored along with the progress, so a goal drawn from remote configuration can
// be read back although the table may not hold its kind. Without a definition, empty and zero
// fields are written, so the record keeps its layout.
void WriteGoal(QzBinaryWriter& w, DailyGoals& goal) {
    w.Write(kGoalVersion);
    w.Write(goal.GoalID);
    w.Write(static_cast<int32_t>(goal.TimesDoneSoFar));
    w.Write(goal.m_received);
    const Shared<DailyGoalDefinition> def = goal.GoalDefinition();
    // Types and categories are stored by name, so their enums can be reordered without changing
    // old saves. Renaming a value makes it read back as None.
    w.Write(def ? EnumName(def->ObjectiveType) : std::string());
    w.Write(def ? def->ObjectTargetPrefabName : std::string());
    w.Write(def ? EnumName(def->ObjectTargetCategory) : std::string());
    w.Write(static_cast<int32_t>(def ? def->Count : 0));
    w.Write(def && def->Reward1 ? def->Reward1->PrefabName() : std::string());
    w.Write(static_cast<int32_t>(def && def->Reward1 ? def->Reward1->Num() : 0));
    w.Write(def ? def->KeyDec : std::string());
    w.Write(def ? def->IconPrefab : std::string());
    // The group is stored as a number, so the order of DailyGoalGroupID has to stay as it is for
    // existing saves.
    w.Write(static_cast<int32_t>(def ? static_cast<int>(def->Group) : 0));
}

// Null for a record that keeps nothing, or whose kind is neither in it nor in the table.
Shared<DailyGoals> ReadGoal(QzBinaryReader& r) {
    const auto version = r.Read<uint8_t>();
    if (version == 0)
        return nullptr;
    auto goal = MakeShared<DailyGoals>();
    goal->GoalID = r.Read<std::string>();
    goal->TimesDoneSoFar = r.Read<int32_t>();
    goal->m_received = r.Read<bool>();
    if (version >= 2) {
        auto def = MakeShared<DailyGoalDefinition>();
        def->GoalID = goal->GoalID;
        def->ObjectiveType = ParseEnum<Action>(r.Read<std::string>()).value_or(Action::None);
        def->ObjectTargetPrefabName = r.Read<std::string>();
        def->ObjectTargetCategory = ParseEnum<CategoryID>(r.Read<std::string>()).value_or(CategoryID::NONE);
        def->Count = r.Read<int32_t>();
        const auto rewardName = r.Read<std::string>();
        const auto rewardCount = r.Read<int32_t>();
        // An empty name stands for no reward. The count has been read by then in either case,
        // which keeps the reader in step with WriteGoal.
        if (!rewardName.empty())
            def->Reward1 = MakeShared<RewardItem>(rewardName, rewardCount, "dailygoals");
        def->KeyDec = r.Read<std::string>();
        def->IconPrefab = r.Read<std::string>();
        def->Group = static_cast<DailyGoalGroupID>(r.Read<int32_t>());
        goal->m_def = def;
        goal->IsGetDefFromData = true;
        return goal;
    }
    // A version 1 record ends after m_received, so its kind must be in the table. `def` only tests
    // that; the goal's own m_def is filled by GoalDefinition on first use.
    Shared<DailyGoalDefinition> def;
    return DailyGoalDefinition::TryGetDefinition(goal->GoalID, def) ? goal : nullptr;
}

} // namespace

// --- One goal ---

DailyGoals::DailyGoals(const Shared<DailyGoalDefinition>& definition) : GoalID(definition->GoalID), m_def(definition) {}

// Looks the kind up once and keeps it. While the table lacks the id, m_def stays null and the next
// call tries again.
Shared<DailyGoalDefinition> DailyGoals::GoalDefinition() {
    if (!m_def)
        DailyGoalDefinition::TryGetDefinition(GoalID, m_def);
    return m_def;
}

int DailyGoals::TimesToComplete() {
    const Shared<DailyGoalDefinition> def = GoalDefinition();
    // Without a definition the target is 0, so Complete() is true for any progress from 0 up.
    return def ? def->Count : 0;
}

GameActionTypeID DailyGoals::GoalType() {
    const Shared<DailyGoalDefinition> def = GoalDefinition();
    return def ? def->ObjectiveType : Action::None;
}

std::string DailyGoals::TargetName() {
    const Shared<DailyGoalDefinition> def = GoalDefinition();
    return def ? def->ObjectTargetPrefabName : std::string();
}

// --- Start-up ---

void Manager::Init() {
    Manager& manager = Instance();
    // The exchange sets the flag and returns its old value, so a second Init does not subscribe
    // again and count each action twice.
    if (!std::exchange(manager.m_subscribed, true))
        GameActionHandler::OnAction.Subscribe(&manager, &Manager::RegistAction);
    // Must come before InitTodayGoals: the entries are new, with their marks at 0, and loading
    // then restores the stored marks.
    manager.InitPermanent();
    manager.InitTodayGoals();
}

void Manager::Reload() {
    Instance().InitTodayGoals();
}

void Manager::InitPermanent() {
    PermanentCircle.clear();
    for (int i = 0; i < 4; ++i)
        PermanentCircle.push_back(
            MakeShared<DailyGoalPermanentReward>(MakeShared<RewardItem>("GardenElf_011_Egg", 1, "GoalsDaily"), 30));
    PermanentCircle.push_back(
        MakeShared<DailyGoalPermanentReward>(MakeShared<RewardItem>("GardenElf_011_Lv1", 1, "GoalsDaily"), 75));
}

// Loads the save and then takes one of three ways: with no stamp or a debug refresh it restarts
// the circle and draws, on the same server day it keeps goals and progress, and on another day it
// may advance the circle and then draws.
void Manager::InitTodayGoals() {
    Load();
    // Loading may already have marked the stored step as today's. The index can still move below,
    // so the flags are cleared here and MarkToday sets the right one at the end.
    for (const auto& entry : PermanentCircle)
        entry->m_today = false;
    // Brings a stored index back into the circle, which the at() further down relies on.
    if (CurentPermanentIndex < 0 || CurentPermanentIndex >= static_cast<int>(PermanentCircle.size()))
        CurentPermanentIndex = 0;

    Shared<DebugConfigSO> debug;
    const bool debugRefresh = DebugSetting::TryUseDebugConfig(debug) && debug->DebugRefreshDailyGoals;
    if (!GoalStamp || debugRefresh) {
        GoalStamp = TimeStamp(TimerSystem::ServerUtcNow().ToUnixTimeSeconds());
        CurentPermanentIndex = 0;
        for (const auto& entry : PermanentCircle)
            entry->m_receivedTimes = 0;
    } else if (!IsStampChange()) {
        MarkToday();
        Save();
        return;
    } else {
        GoalStamp = TimeStamp(TimerSystem::ServerUtcNow().ToUnixTimeSeconds());
        // The circle moves on only if the reward of the last day was taken, and by one step
        // however many days have passed. From index 1 it goes to 2, clearing steps 2 to 4 and
        // keeping the marks of 0 and 1. From the last, 4, it wraps to 0 and clears all five.
        if (PermanentCircle.at(static_cast<size_t>(CurentPermanentIndex))->m_receivedTimes != 0) {
            CurentPermanentIndex = (CurentPermanentIndex + 1) % static_cast<int>(PermanentCircle.size());
            for (size_t i = static_cast<size_t>(CurentPermanentIndex); i < PermanentCircle.size(); ++i)
                PermanentCircle[i]->m_receivedTimes = 0;
        }
    }
    TodayGoals = DailyGoalDefinition::SelectTodayGoals();
    MarkToday();
    Save();
}

// Only sets the flag; a caller that moves the index clears the old one first. The range is checked
// because ReadStream calls this with the index just as it was stored.
void Manager::MarkToday() {
    if (CurentPermanentIndex >= 0 && CurentPermanentIndex < static_cast<int>(PermanentCircle.size()))
        PermanentCircle[static_cast<size_t>(CurentPermanentIndex)]->m_today = true;
}

// --- Counting ---

void Manager::RegistAction(GameActionTypeID type, const Ref<DrawnObject>& object) {
    // Only object actions pass; the rest are counted through the facts, and letting them in here
    // as well could count them twice.
    if (IsObjectAction(type))
        GenericSatisfyOnce_GoalChecker(type, object);
}

// Passes no object, so it cannot advance a goal for one of the object actions, which Conforms
// refuses without one.
void Manager::RegistActionSatisfyOnce(GameActionTypeID type) {
    Instance().GenericSatisfyOnce_GoalChecker(type, nullptr);
}

void Manager::GenericSatisfyOnce_GoalChecker(GameActionTypeID type, const Ref<DrawnObject>& object) {
    // Walks a copy of the list, so the loop stays valid should TodayGoals change meanwhile. The
    // copy shares the goals themselves, so progress lands in the real ones.
    for (const Shared<DailyGoals>& goal : std::vector(TodayGoals)) {
        if (goal->Complete() || goal->GoalType() != type || !Conforms(*goal, object))
            continue;
        goal->TimesDoneSoFar = std::min(goal->TimesDoneSoFar + 1, goal->TimesToComplete());
        Save();
    }
}

void Manager::RegistSpendAction(GameActionTypeID type, int amount) {
    Instance().SpendSatisfyValue_GoalChecker(type, amount);
}

void Manager::SpendSatisfyValue_GoalChecker(GameActionTypeID type, int amount) {
    if (!IsSpendActionTypeID(type))
        return;
    for (const Shared<DailyGoals>& goal : std::vector(TodayGoals)) {
        if (goal->Complete() || goal->GoalType() != type)
            continue;
        // The full amount goes to each matching goal and stops at its target: at 80 of 100,
        // spending 50 gives 100.
        goal->TimesDoneSoFar = std::min(goal->TimesDoneSoFar + amount, goal->TimesToComplete());
        Save();
    }
}

bool Manager::IsSpendActionTypeID(GameActionTypeID type) {
    return type == Action::CoinSpend || type == Action::CurrencySpend || type == Action::OreSpend;
}

// --- Claiming ---

std::vector<Shared<DailyGoals>> Manager::GetTodayGoals() const {
    std::vector<Shared<DailyGoals>> ordered;
    const auto take = [&](auto&& wanted) {
        for (const Shared<DailyGoals>& goal : TodayGoals) {
            if (wanted(*goal))
                ordered.push_back(goal);
        }
    };
    // Three passes over the list keep the drawn order within each part, and the conditions exclude
    // each other, so no goal is listed twice.
    take([](DailyGoals& g) { return g.Complete() && !g.Receive(); });
    take([](DailyGoals& g) { return !g.Complete(); });
    take([](DailyGoals& g) { return g.Complete() && g.Receive(); });
    return ordered;
}

bool Manager::FinishDailyGoals(const std::string& goalID, Vector3 position) {
    for (const Shared<DailyGoals>& goal : TodayGoals) {
        // Goes on after a goal that cannot be claimed, so a later one with the same id still can
        // be.
        if (goal->GoalID != goalID || !goal->Complete() || goal->Receive())
            continue;
        // A goal without a reward is still marked as claimed, and the call succeeds.
        if (const Shared<DailyGoalDefinition> def = goal->GoalDefinition(); def && def->Reward1)
            def->Reward1->Receive(position, true);
        goal->m_received = true;
        Save();
        return true;
    }
    return false;
}

void Manager::FinishCompleteDaily(Vector3 position) {
    if (CurentPermanentIndex < 0 || CurentPermanentIndex >= static_cast<int>(PermanentCircle.size()))
        return;
    DailyGoalPermanentReward& entry = *PermanentCircle[static_cast<size_t>(CurentPermanentIndex)];
    // The first claim moves the mark from 0 to 1, and further calls that day do nothing.
    // InitTodayGoals later reads this mark to decide whether the circle advances.
    if (entry.m_receivedTimes != 0)
        return;
    entry.item->Receive(position, true);
    entry.m_receivedTimes = 1;
    Save();
}

void Manager::PayGemsAgainCompleteDaily(int index, Vector3 position) {
    // Steps up to the current one are open, so at index 2 the steps 0, 1 and 2 can be paid for,
    // but not 3.
    if (index < 0 || index > CurentPermanentIndex || index >= static_cast<int>(PermanentCircle.size()))
        return;
    DailyGoalPermanentReward& entry = *PermanentCircle[static_cast<size_t>(index)];
    if (entry.m_receivedTimes == 2)
        return;
    entry.item->Receive(position, true);
    // 2 is the final mark and blocks another payment until the circle clears it.
    entry.m_receivedTimes = 2;
    Save();
}

engine::DateTime Manager::GetDailyRefreshTime() const {
    // A draw at 15:20 UTC gives 00:00 of the following day. Without a stamp the current server
    // time stands in for it.
    const engine::DateTime drawn = GoalStamp ? GoalStamp->ConvertUtcTime() : TimerSystem::ServerUtcNow().UtcDateTime();
    return drawn.Date().AddDays(1);
}

bool Manager::IsStampChange() const {
    if (!GoalStamp)
        return false;
    // Whole UTC dates are compared for inequality, so a server date earlier than the stamp also
    // counts as a change.
    return GoalStamp->ConvertUtcTime().Date() != ServerToday();
}

// --- Storage ---

void Manager::Save(const std::string& stream) {
    // A given text replaces what is stored but leaves the goals in memory as they are until the
    // next Load or Reload.
    if (!stream.empty())
        MMKV_STREAM_KEYNAME.Set(stream);
    else
        MMUtils::SaveCustomStream(*this, MMKV_STREAM_KEYNAME.Name());
}

void Manager::Load() {
    // A save that keeps no goals, as a new player's, starts the day afresh rather than with the goals read before.
    GoalStamp.reset();
    TodayGoals.clear();
    // The index and marks of the circle are not reset before this. If nothing is read, GoalStamp
    // stays empty and InitTodayGoals resets them.
    MMUtils::LoadCustomStream(*this, MMKV_STREAM_KEYNAME.Name());
}

void Manager::WriteStream(QzBinaryWriter& w) {
    w.Write(kStreamVersion);
    w.Write(static_cast<int32_t>(CurentPermanentIndex));
    // Writes the marks from step 0 to the current one without a count of their own, so index 2
    // gives three bytes. The reader derives the same number from the index, which therefore has to
    // lie inside the circle.
    for (int i = 0; i <= CurentPermanentIndex && i < static_cast<int>(PermanentCircle.size()); ++i)
        w.Write(static_cast<uint8_t>(PermanentCircle[static_cast<size_t>(i)]->m_receivedTimes));
    // A missing stamp is written as 0 and comes back as a stamp of 0, not as an empty one.
    w.Write(static_cast<int64_t>(GoalStamp ? GoalStamp->GetTime() : 0));
    w.Write(static_cast<int32_t>(TodayGoals.size()));
    for (const Shared<DailyGoals>& goal : TodayGoals)
        WriteGoal(w, *goal);
}

void Manager::ReadStream(QzBinaryReader& r) {
    const auto version = r.Read<uint8_t>();
    CurentPermanentIndex = r.Read<int32_t>();
    if (version >= 2) {
        for (int i = 0; i <= CurentPermanentIndex; ++i) {
            // Read even if the circle has no such step, because the fields after it would
            // otherwise be read from the wrong place.
            const auto mark = r.Read<uint8_t>();
            if (i < static_cast<int>(PermanentCircle.size()))
                PermanentCircle[static_cast<size_t>(i)]->m_receivedTimes = mark;
        }
        MarkToday();
    }
    const auto stamp = r.Read<int64_t>();
    GoalStamp = TimeStamp(stamp < 0 ? int64_t{0} : stamp);
    const auto count = r.Read<int32_t>();
    TodayGoals.clear();
    for (int i = 0; i < count; ++i) {
        // A goal that comes back null is dropped, and reading goes on with the next record.
        if (const Shared<DailyGoals> goal = ReadGoal(r))
            TodayGoals.push_back(goal);
    }
}
