#pragma once

#include "core/time/time_stamp.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "progress/goals/game_action_type_id.h"
#include "services/sync/save_record.h"

#include <optional>
#include <string>
#include <vector>

class DailyGoalDefinition;
class DrawnObject;
class RewardItem;

// One of today's goals and the player's progress on it.
class DailyGoals : public engine::SharedObject {
public:
    DailyGoals() = default;
    explicit DailyGoals(const Shared<DailyGoalDefinition>& definition);

    // The one it was drawn or read back with, else the table's.
    Shared<DailyGoalDefinition> GoalDefinition();
    int TimesToComplete();
    GameActionTypeID GoalType();
    std::string TargetName();
    bool Complete() { return TimesDoneSoFar >= TimesToComplete(); }
    bool Receive() const { return m_received; }

    std::string GoalID;
    int TimesDoneSoFar = 0;
    bool m_received = false;
    bool IsGetDefFromData = false;
    Shared<DailyGoalDefinition> m_def;
};

// One step of the circle of rewards for coming back, of which one is the reward of the day.
class DailyGoalPermanentReward : public engine::SharedObject {
public:
    DailyGoalPermanentReward(Shared<RewardItem> reward, int gemsToAgain)
        : item(std::move(reward)), m_gemsToAgain(gemsToAgain) {}

    Shared<RewardItem> item;
    int m_gemsToAgain = 0;   // to take it a second time
    int m_receivedTimes = 0; // 0 not taken, 1 taken, 2 taken again for gems
    bool m_today = false;
};

// The goals of the day, drawn afresh on each new server day and counted from game actions and spending, with the
// circle of daily rewards. All of it is kept as one stream under "mk_dailytask".
class DailyGoalsManager : public SingletonClass<DailyGoalsManager>, public IMMKVByteStream {
public:
    static const StoredText MMKV_STREAM_KEYNAME;

    // --- Start-up ---

    static void Init();
    // Draws again when the day has changed.
    static void Reload();
    bool IsOpen() const { return true; }
    int Count() const { return static_cast<int>(TodayGoals.size()); }

    // --- Counting ---

    void RegistAction(GameActionTypeID type, const Ref<DrawnObject>& object);
    static void RegistActionSatisfyOnce(GameActionTypeID type);
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID type, const Ref<DrawnObject>& object);
    static void RegistSpendAction(GameActionTypeID type, int amount);
    void SpendSatisfyValue_GoalChecker(GameActionTypeID type, int amount);
    static bool IsSpendActionTypeID(GameActionTypeID type);

    // --- Claiming ---

    // Claimable first, then open, then claimed.
    std::vector<Shared<DailyGoals>> GetTodayGoals() const;
    bool FinishDailyGoals(const std::string& goalID, Vector3 position);
    const std::vector<Shared<DailyGoalPermanentReward>>& GetPermanentCircle() const { return PermanentCircle; }
    void FinishCompleteDaily(Vector3 position);
    // The gems are the caller's to charge.
    void PayGemsAgainCompleteDaily(int index, Vector3 position);
    // Midnight UTC after the day of the draw.
    engine::DateTime GetDailyRefreshTime() const;
    bool IsStampChange() const;

    // --- Storage ---

    void Save(const std::string& stream = {});
    void Load();
    void WriteStream(QzBinaryWriter& w) override;
    void ReadStream(QzBinaryReader& r) override;

    std::vector<Shared<DailyGoalPermanentReward>> PermanentCircle;
    std::vector<Shared<DailyGoals>> TodayGoals;
    std::optional<TimeStamp> GoalStamp;
    int CurentPermanentIndex = 0;

private:
    void InitPermanent();
    void InitTodayGoals();
    void MarkToday();
    bool m_subscribed = false;
};
