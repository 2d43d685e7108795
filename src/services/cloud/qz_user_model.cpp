/*
 * Settles the garden name that a user goes by and decides which friends a list shows.
 */
#include "services/cloud/qz_user_model.h"

#include "engine/values/format.h"
#include "platform/bridge/platform_sdk.h"
#include "services/config/app_config.h"
#include "settings/text/script_localization.h"

namespace {

constexpr int kUnblockableProfile = 1;

} // namespace

const std::string& QzUserModel::CampName() {
    const std::string defaultName = ScriptLocalization::Get("UI/Main/Garden");
    // This is a prefix test: with a default of "Garden", the name "Garden 2" also gives way to the
    // account name, if there is one.
    if (campName.empty() || campName.starts_with(defaultName)) {
        if (std::string userName = PlatformSdk::Instance().GetFirebaseUserName(); !userName.empty())
            campName = std::move(userName);
    }
    if (campName.empty())
        campName = defaultName;
    return campName;
}

std::string QzUserModel::ToString() const {
    return engine::Format("{0}: {1}, {2}: {3}, {4}: {5}", "Id", Id, "Tag", Tag, "Name", Name);
}

QzUserModel::Friend::Friend(QzUserModel user) : QzUserModel(user) {
    // The name is settled on the parameter, which is a copy, and then stored in the friend.
    SetCampName(user.CampName());
    GuildId.clear();
    GuildRole = 0;
}

bool QzUserModel::Friend::ShouldAppear(bool editMode) const {
    if (Disabled)
        return false;
    if (!editMode)
        return !IsHidden && !IsBlocked;
    // With reporting switched off, edit mode lists unblocked friends too; profile type 1 is left
    // out either way.
    return (IsBlocked || !MergeGameAppConfig::FRIEND_REPORTING_ENABLED()) && ProfileType != kUnblockableProfile;
}
