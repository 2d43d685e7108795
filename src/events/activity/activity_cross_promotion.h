#pragma once

#include "events/activity/activity_base.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"

namespace Qelm::InAppMessage {
class InAppMessagePackData;
}

// Promotes other apps: a shown message starts a promotion of one of them, and for the configured time the player
// who installs it may claim a reward once. The same list gives the pictures and store links of other screens.
namespace Qelm::Activity::CrossPromotion {

struct CrossPromotionInfo {
    std::string Android_ID; // the Android package
    std::string IOS_ID;
    std::string icon, bg, banner; // picture file names
};

class ActivityConfig_CrossPromotion : public ActivityConfigBase {
public:
    explicit ActivityConfig_CrossPromotion(const std::string& config);

    int Duration = 0; // seconds
    RewardPackContainer InstalledRewards;
    std::string Texture_url; // the pictures' base address
    std::vector<CrossPromotionInfo> CrossPromotionInfos;
};

class ActivityData_CrossPromotion : public ActivityDataBase {
public:
    int DataVersion() const override { return 1; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);

    engine::DateTimeOffset EndDate; // of the running promotion; the minimum when none
    std::string PackageID;
    bool Claimed = false;
};

class Activity_CrossPromotion : public ActivityBase, public SingletonClass<Activity_CrossPromotion> {
public:
    Activity_CrossPromotion() : ActivityBase(ActivityType::CrossPromotion) {}

    void InitActivity(const std::string& config) override;

    bool HasPromotion() const;
    bool IsPromotionAppID(std::string_view packageID) const;
    void SaveNewPromotion(const Qelm::InAppMessage::InAppMessagePackData* CurrentPackData);
    bool CheckInstalled() const;
    // The caller grants InstalledRewards.
    bool TryClaimRewards();

    std::string GetCrossPromoteIconUrl(std::string_view package) const;
    std::string GetCrossPromoteBgUrl(std::string_view package) const;
    std::string GetCrossPromoteBannerUrl(std::string_view package) const;
    // Reports the tap and opens the app's store page; a null label reports "unknow".
    void GetMoreGameApp(std::string_view package, const char* trackLabel);

    Shared<ActivityConfig_CrossPromotion> ActivityConfig;
    Shared<ActivityData_CrossPromotion> ActivityData;

private:
    bool IsReady() const { return InitState() == ActivityModuleState::Success; }
    const CrossPromotionInfo* FindApp(std::string_view package) const;
    std::string PictureUrl(std::string_view package, std::string CrossPromotionInfo::* picture) const;
    void ArmWhilePromoting();
};

} // namespace Qelm::Activity::CrossPromotion
