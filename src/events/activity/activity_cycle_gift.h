#pragma once

#include "events/activity/activity_base.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"

namespace Qelm::InAppMessage {
class InAppMessagePackData;
}

// A chain of packs offered one after another for a limited time: only the pack at the current index can be taken,
// and taking it moves the index on. The caller sells or hands out the pack and grants its rewards.
namespace Qelm::Activity::CycleGift {

struct CyclePack {
    std::string type;
    int payID = 0;
    std::string pack_id;
    int cost = 0;
    RewardPackContainer rewards;

    CyclePack Clone() const { return *this; }
};

// The configuration that a pushed message brings along.
class ActivityConfig_CycleGift : public ActivityConfigBase {
public:
    explicit ActivityConfig_CycleGift(const std::string& config);

    int duration = 0; // seconds from when the message is shown
    std::string title;
    std::vector<CyclePack> GiftPacks;
};

class ActivityData_CycleGift : public ActivityDataBase {
public:
    int DataVersion() const override { return 4; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);

    int currentIndex = 0;
    std::string displayName;
    engine::DateTimeOffset EndDate;
    std::string remoteConfig;    // the configuration's text
    std::string remoteConfigKey; // the remote key it came from, read anew at each start
};

struct CycleGiftPackInfo {
    int currentIndex = 0;
    engine::DateTimeOffset endDate;
    std::string displayName;
    std::string title;
    std::vector<CyclePack> cycleGiftPacks;
};

// Started by a shown in-app message, and running for its duration from then.
class Activity_CycleGift : public ActivityBase, public SingletonClass<Activity_CycleGift> {
public:
    Activity_CycleGift() : ActivityBase(ActivityType::CycleGift) {}

    // The configuration travels with the saved data: the argument is not used.
    void InitActivity(const std::string& config) override;
    void SaveNewCycleGiftPack(const Qelm::InAppMessage::InAppMessagePackData* CurrentPackData);

    bool HasCycleGift() const;
    bool CanBuy(int index) const;
    bool ClaimReward(int index);
    // In any state; null before the first start.
    Shared<CycleGiftPackInfo> GetCurrentInfo() const { return m_info; }

    Shared<ActivityConfig_CycleGift> ActivityConfig;
    Shared<ActivityData_CycleGift> ActivityData;

private:
    // False, with the state set, when the configuration is not Success.
    bool AdoptConfig(Shared<ActivityConfig_CycleGift> config);
    void FillInfo();
    void ArmWhileRunning();

    Shared<CycleGiftPackInfo> m_info;
};

} // namespace Qelm::Activity::CycleGift

// A dated chain whose index starts again with each repetition.
namespace Qelm::Activity::CycleGift2 {

struct Cycle2Pack {
    std::string type;
    int payID = 0;
    int cost = 0;
    RewardPackContainer rewards;

    Cycle2Pack Clone() const { return *this; }
};

class ActivityConfig_CycleGift2 : public ActivityConfig_Repeating {
public:
    explicit ActivityConfig_CycleGift2(const std::string& config);

    int OpenLevel = 0;
    std::string title, desc;
    std::vector<Cycle2Pack> GiftPacks;
};

class ActivityData_CycleGift2 : public ActivityDataBase {
public:
    int DataVersion() const override { return 2; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);

    int currentIndex = 0;
    engine::DateTimeOffset EndDate;
};

struct CycleGift2PackInfo {
    engine::DateTimeOffset noticeDate, startDate, endDate;
    int currentIndex = 0;
    std::string title, desc;
    std::vector<Cycle2Pack> cycleGiftPacks;
};

class Activity_CycleGift2 : public ActivityBase, public SingletonClass<Activity_CycleGift2> {
public:
    Activity_CycleGift2() : ActivityBase(ActivityType::CycleGift2) {}

    void InitActivity(const std::string& config) override;
    bool HasCycleGift() const;

    Shared<ActivityConfig_CycleGift2> ActivityConfig;
    Shared<ActivityData_CycleGift2> ActivityData;

private:
    void Reconcile(engine::DateTimeOffset periodEnd);

    Shared<CycleGift2PackInfo> m_info;
};

} // namespace Qelm::Activity::CycleGift2
