/*
 * Fills the player's progress summary from the running game and moves it to and from JSON.
 * GetLocalData gathers the values from the friend service, the levels, the garden and the
 * platform. WriteFields and ReadFields both run through the one list in VisitFields, so the two
 * directions use the same names, and a field added to the class reaches the JSON only once it is
 * in that list.
 */
#include "services/cloud/player_base_info.h"

#include "economy/billing/user_layer.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "services/cloud/qz_user_model.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/text/language_manager.h"

using engine::DateTime;
using engine::Json;

namespace {

constexpr int kAppVersionConfig = 9;

// Info is deduced as const from WriteFields and as non-const from ReadFields, which lets one list
// serve both. The visitor meets fields of several types, so it has to be a generic callable.
// Changing one of the strings means that a value saved under the old name is no longer read.
template <typename Info, typename Visitor>
void VisitFields(Info& info, const Visitor& visit) {
    visit("uid", info.uid);
    visit("score", info.score);
    visit("total_stars", info.total_stars);
    visit("camp_stars", info.camp_stars);
    visit("camp_power", info.camp_power);
    visit("heal_land", info.heal_land);
    visit("max_unLock_level", info.max_unLock_level);
    visit("user_layer", info.user_layer);
    visit("profile", info.profile);
    visit("camp_name", info.camp_name);
    visit("last_time", info.last_time);
    visit("app_version", info.app_version);
    visit("data_version", info.data_version);
    visit("open_retreated", info.open_retreated);
    visit("open_verifiy", info.open_verifiy);
    visit("firebaseID", info.firebaseID);
    visit("push_token", info.push_token);
    visit("language", info.language);
    visit("backup2_date", info.backup2_date);
    visit("is_3Days", info.is_3Days);
    visit("need_download", info.need_download);
}

} // namespace

void Player_BaseInfo::GetLocalData() {
    const Shared<ISocialModuleFriendService> friends = QzServices::GetFriendService();
    // Without a friend service or a user model, uid, profile and camp_name keep what they held
    // before.
    if (const Shared<QzUserModel::Player> me = friends ? friends->GetMyUserModel() : nullptr) {
        uid = me->Id;
        profile = me->ProfilePicUrl;
        // This call can also change the model, as CampName replaces a default garden name in
        // place.
        camp_name = me->CampName();
    }

    // Outside a home area the score is not refreshed and keeps its last value, 0 on a fresh
    // object.
    if (Game::InAHomeArea())
        score = Level::TryGetCampHighScore();
    total_stars = LevelDataManager::TotalStarsEarned();
    camp_stars = Monster::TryGetCampTotalStars();
    camp_power = DrawnObject::GetCampDragonPower();
    heal_land = Level::TryGetCampHealLandCount();
    max_unLock_level = LevelManager::Instance()->TryGetUnLockMaxLevel();
    user_layer = UserLayer::Instance().GetUserLayer();

    last_time = QzServices::GetTimerService()->UtcNow().ToString("u");
    backup2_date = DateTime(SaveUtils::GetLong("PLAYERDATA_BACKUP_2"), engine::DateTimeKind::Utc).ToString("u");
    app_version = PlatformSdk::Instance().GetConfig(kAppVersionConfig);
    firebaseID = FirebaseSystem::Instance().FirebaseID();
    language = LanguageManager::CurrentLangaugeCode();
    data_version = LocalDataVersion;
    // open_verifiy, push_token and is_3Days are not touched by this method and keep their defaults
    // or what ReadFields gave them.
    open_retreated = false;
    need_download = false;
    // Neither this nor the static flag below is in the VisitFields list, so WriteFields does not
    // put them into the JSON.
    is_SyncData = false;
    _sendBaseInfoSuccess = true;
}

void Player_BaseInfo::WriteFields(Json& json) const {
    VisitFields(*this, [&](std::string_view name, const auto& field) { json.Set(name, field); });
}

void Player_BaseInfo::ReadFields(const Json& json) {
    VisitFields(*this, [&](std::string_view name, auto& field) { json.Read(name, field); });
}
