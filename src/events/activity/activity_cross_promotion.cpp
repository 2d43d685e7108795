/*
 * Runs one promotion of another app at a time and lets its reward be claimed once. InitActivity
 * reads the configured apps and rewards, then the saved promotion; SaveNewPromotion replaces that
 * promotion with one that ends Duration seconds from the server's present time. The values are
 * saved when a promotion starts or is claimed, and a timer set for EndDate has the activity
 * started again. TryClaimRewards only marks the claim, leaving the rewards to its caller. The
 * picture and store methods work from the configured list and need no running promotion.
 */
#include "events/activity/activity_cross_promotion.h"

#include "economy/billing/in_app_message_pack_data.h"
#include "engine/values/json.h"
#include "events/activity/activity_system.h"
#include "platform/bridge/analytics_utils.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity::CrossPromotion {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

namespace {

// The same names serve as member names in the cloud document, so changing one cuts off both the
// saved value and its cloud copy.
const StoredInt kVersionKey{"IAMA_CrossPromotion_Version"};
const StoredText kEndDateKey{"IAMA_CrossPromotion_EndDate"};
const StoredText kPackageKey{"IAMA_CrossPromotion_PackageID"};
const StoredFlag kClaimedKey{"IAMA_CrossPromotion_Claimed"};

RewardPack ReadReward(const Json& reward) {
    // The exception reaches ReadConfig, so a single malformed reward puts the whole configuration
    // into Error.
    if (!reward["name"].IsString() || !reward["num"].IsNumber())
        throw engine::JsonError("A reward for installing needs a name and a number");
    return RewardPack(reward.GetString("name"), reward.GetInt("num"));
}

CrossPromotionInfo ReadApp(const Json& app) {
    CrossPromotionInfo info;
    app.Read("Android_ID", info.Android_ID);
    app.Read("IOS_ID", info.IOS_ID);
    app.Read("icon", info.icon);
    app.Read("bg", info.bg);
    app.Read("banner", info.banner);
    return info;
}

} // namespace

ActivityConfig_CrossPromotion::ActivityConfig_CrossPromotion(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        Duration = json.GetInt("duration");
        InstalledRewards = RewardPackContainer("CrossPromotion", {});
        for (const Json& reward : json["rewards"].Items())
            InstalledRewards.AddReward(ReadReward(reward));
        Texture_url = json.GetString("texture_url");
        for (const Json& app : json["app_info"].Items())
            CrossPromotionInfos.push_back(ReadApp(app));
        // Decided once the list is read: without an app there is nothing to promote, even if
        // rewards are given.
        LoadState = CrossPromotionInfos.empty() ? ActivityModuleState::Closed : ActivityModuleState::Success;
    });
}

void ActivityData_CrossPromotion::LoadFromLocal() {
    try {
        EndDate = ReadDate(kEndDateKey.Get());
        PackageID = kPackageKey.Get();
        // Without a package the saved date belongs to no app, so no promotion is running.
        if (PackageID.empty())
            EndDate = DateTimeOffset::MinValue();
        Claimed = kClaimedKey.Get();
        // A claimed promotion has ended.
        if (Claimed) {
            EndDate = DateTimeOffset::MinValue();
            kEndDateKey.Set(DateText(EndDate));
        }
    } catch (const std::exception&) {
    }
    // Success even after an exception: fields read before it keep their saved values.
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CrossPromotion::SaveToLocal() {
    kVersionKey.Set(DataVersion());
    kEndDateKey.Set(DateText(EndDate));
    kPackageKey.Set(PackageID);
    kClaimedKey.Set(Claimed);
}

// Writes to the store only; an ActivityData already loaded shows the values after its next
// LoadFromLocal. A member missing from the document leaves the local value, and an exception ends
// the copy with the earlier keys already set.
void ActivityData_CrossPromotion::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0)
        return;
    try {
        if (cloudJObject.Has(kVersionKey.Name()))
            kVersionKey.Set(cloudJObject[kVersionKey.Name()].AsInt());
        for (const StoredText* key : {&kEndDateKey, &kPackageKey}) {
            if (cloudJObject.Has(key->Name()))
                key->Set(cloudJObject[key->Name()].AsString());
        }
        if (cloudJObject.Has(kClaimedKey.Name()))
            kClaimedKey.Set(cloudJObject[kClaimedKey.Name()].AsBool());
    } catch (const std::exception&) {
    }
}

void Activity_CrossPromotion::InitActivity(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_CrossPromotion>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_CrossPromotion>();
    ActivityData->LoadFromLocal();
    // Must come before arming: HasPromotion asks for this state and would otherwise refuse.
    SetInitState(ActivityModuleState::Success);
    ArmWhilePromoting();
}

// While the system first starts, HasPromotion reads the system's state and no timer is armed.
void Activity_CrossPromotion::ArmWhilePromoting() {
    if (HasPromotion())
        ArmRefreshTimer(ActivityData->EndDate);
}

bool Activity_CrossPromotion::HasPromotion() const {
    return IsReady() && ActivityData && ActivityData->EndDate > TimerSystem::ServerUtcNow();
}

const CrossPromotionInfo* Activity_CrossPromotion::FindApp(std::string_view package) const {
    if (!ActivityConfig)
        return nullptr;
    for (const CrossPromotionInfo& app : ActivityConfig->CrossPromotionInfos) {
        if (app.Android_ID == package || app.IOS_ID == package)
            return &app;
    }
    return nullptr;
}

bool Activity_CrossPromotion::IsPromotionAppID(std::string_view packageID) const {
    // An empty ID is refused first, because FindApp would match it with an app whose Android_ID or
    // IOS_ID is empty.
    return IsReady() && !packageID.empty() && FindApp(packageID);
}

void Activity_CrossPromotion::SaveNewPromotion(const InAppMessage::InAppMessagePackData* CurrentPackData) {
    if (!IsReady() || !CurrentPackData)
        return;
    ActivityData->PackageID = CurrentPackData->crossPromotion_packageID;
    // With a Duration of 86400 the promotion ends 24 hours from now by the server's clock,
    // whatever was left of the former one.
    ActivityData->EndDate = TimerSystem::ServerUtcNow().AddSeconds(ActivityConfig->Duration);
    // Left over from an earlier claim, true would make the next LoadFromLocal end the new
    // promotion at once.
    ActivityData->Claimed = false;
    ActivityData->SaveToLocal();
    ArmWhilePromoting();
}

bool Activity_CrossPromotion::CheckInstalled() const {
    // The saved package may come from an earlier configuration; once it is no longer listed, it
    // does not count as installed.
    if (!IsReady() || ActivityData->PackageID.empty() || !FindApp(ActivityData->PackageID))
        return false;
    return PlatformSdk::Instance().CheckAppInstalled(ActivityData->PackageID);
}

bool Activity_CrossPromotion::TryClaimRewards() {
    if (!CheckInstalled() || ActivityData->Claimed || ActivityData->EndDate < TimerSystem::ServerUtcNow())
        return false;
    // Saved before true is returned, so a second call returns false and the caller grants the
    // rewards once. EndDate stays as it is until the next LoadFromLocal clears it.
    ActivityData->Claimed = true;
    ActivityData->SaveToLocal();
    return true;
}

std::string Activity_CrossPromotion::PictureUrl(std::string_view package,
                                                std::string CrossPromotionInfo::* picture) const {
    if (package.empty() || !IsReady() || ActivityConfig->Texture_url.empty())
        return {};
    const CrossPromotionInfo* app = FindApp(package);
    // `picture` points to the member to read and binds before the plus signs: a Texture_url "base"
    // and an icon "a.png" give "base/a.png".
    return app ? ActivityConfig->Texture_url + "/" + app->*picture : std::string();
}

std::string Activity_CrossPromotion::GetCrossPromoteIconUrl(std::string_view package) const {
    return PictureUrl(package, &CrossPromotionInfo::icon);
}

std::string Activity_CrossPromotion::GetCrossPromoteBgUrl(std::string_view package) const {
    return PictureUrl(package, &CrossPromotionInfo::bg);
}

std::string Activity_CrossPromotion::GetCrossPromoteBannerUrl(std::string_view package) const {
    return PictureUrl(package, &CrossPromotionInfo::banner);
}

void Activity_CrossPromotion::GetMoreGameApp(std::string_view package, const char* trackLabel) {
    if (!IsReady())
        return;
    const CrossPromotionInfo* app = FindApp(package);
    if (!app)
        return;
    AnalyticsUtils::TrackEvent("click_promote_link", Json::Object({{"label", trackLabel ? trackLabel : "unknow"},
                                                                   {"promoteapp", app->Android_ID}}));
    PlatformSdk::Instance().GetApp(app->Android_ID);
}

} // namespace Qelm::Activity::CrossPromotion
