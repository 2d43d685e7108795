/*
 * Keeps the local player's social profile on the device and answers questions about gifts,
 * invites, friends and requests from it. The constructor takes the user from the preference cache
 * or makes a new one, and later edits change _myUser and go through SaveLocal, which writes both
 * the cache and the save record. A row registered for the reload calls TakeRestoredProfile, so
 * that a restored record replaces the profile in memory. The two books live in memory only, and
 * Logout empties them and drops the user, so code that uses _myUser has to allow for null.
 * InitSocial keeps a callback that LookForNews uses again for later looks.
 */
#include "social/friends/qz_nakama_friend_service.h"

#include "core/time/timer.h"
#include "engine/system/preferences.h"
#include "engine/values/format.h"
#include "engine/values/guid.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "game/consts.h"
#include "game/load_rows.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/daily/daily_goals_manager.h"
#include "services/cloud/cloud_backup.h"
#include "services/config/app_config.h"
#include "services/config/qz_event_definition.h"
#include "services/module/qz_services.h"
#include "services/module/service_rows.h"
#include "services/module/time_system.h"
#include "services/save/profile_records.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"

using engine::DateTime;
using engine::Json;
using engine::TimeSpan;
using Harrowick::Garden::MergeGameAppConfig;
using Harrowick::Garden::QvConsts;

namespace {

constexpr const char* PlayerCache = "__player_cache";
constexpr const char* SuggestionCache = "__friends_cache";
// Holds decimal ticks for the moment the suggestions run out, not the moment they were stored,
// since IsSuggestionsCacheExpired compares it directly with the present.
constexpr const char* SuggestionCacheStamp = "__friends_cache_timestamp";
constexpr int PlatformUserIdConfig = 11;

// Registered after the timer service, which its counters need.
[[maybe_unused]] const bool kRegistered = service_rows::Add(
    service_rows::Place::AfterTimers, typeid(ISocialModuleFriendService),
    []() -> Shared<Harrowick::Module::Services::IService> { return MakeShared<QzNakamaFriendService>(); });

// The range is tested before the multiplication, so a damaged stamp throws instead of overflowing
// the 64-bit tick count. Callers catch the exception and choose their own fallback.
DateTime FromUnixSeconds(std::int64_t seconds) {
    // Integer division rounds down, so the last second accepted still fits below MaxTicks once the
    // epoch is added.
    constexpr std::int64_t MaxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Negative seconds are allowed as far back as tick zero; 0 gives the Unix epoch itself.
    constexpr std::int64_t MinSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    if (seconds < MinSeconds || seconds > MaxSeconds)
        throw std::out_of_range("no such time");
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, engine::DateTimeKind::Utc);
}

// Prefers the platform account's name. An empty name or the DEFAULT_NAME placeholder leads to the
// localized garden title followed by # and random digits.
std::string MakeCampName() {
    const std::string account = PlatformSdk::Instance().GetFirebaseUserName();
    if (!account.empty() && account != "DEFAULT_NAME")
        return account;
    // A generator seeded by the clock, so that naming the camp changes none of the game's draws.
    engine::Random numbers(static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks()));
    // Digits are drawn one at a time and kept as text, so leading zeros survive: draws of 0, 4, 8,
    // 2 and 1 give 04821.
    std::string digits;
    for (int i = 0; i < 5; ++i)
        digits += static_cast<char>('0' + numbers.Next(10));
    return ScriptLocalization::Get("UI/Main/Garden") + "#" + digits;
}

// Starting values for a device without a usable cache. LoadOrMakeUser lays the save record's
// profile over them, but the id chosen here stays.
Shared<QzUserModel::Player> MakeUser() {
    auto user = MakeShared<QzUserModel::Player>();
    const std::string platformId = PlatformSdk::Instance().GetConfig(PlatformUserIdConfig);
    // Without a platform id each call makes a different GUID; it lasts only because the
    // constructor caches the user straight afterwards.
    user->Id = platformId.empty() ? engine::Guid::NewGuid().ToString() : platformId;
    user->ProfilePicUrl = Consts::playerDefaultAvator;
    user->Name = "---";
    user->SetCampName(MakeCampName());
    user->Tag = "perfect";
    user->DragonPower = 100;
    user->DragonsDiscovered = 100;
    user->Score = 100;
    user->StarCount = 10;
    user->BestLevelId = "Level_1_1";
    user->QuillmarkId = "frame1";
    // One unset flag for each achievement. An empty list in the manager gives six flags, so a new
    // user does not start with an empty vector.
    const size_t achievements = GoogleAchievementManager::Instance().GoogleAchieveMonsters.size();
    user->GoogleAchieveMonsterNumber.assign(achievements == 0 ? 6 : achievements, false);
    return user;
}

// The profile of the user's save record onto `user`, whose id and gift and invite counters, which the record does not
// hold, stay. False when there is no record.
bool TakeSavedProfile(QzUserModel::Player& user) {
    const auto record = QzSaveLoad::LoadUserModalPlayer();
    if (!record)
        return false;
    user.ProfilePicUrl = record->ProfilePicUrl;
    user.Name = record->Name;
    user.SetCampName(record->CampName);
    user.Tag = record->Tag;
    user.DragonPower = record->DragonPower;
    user.DragonsDiscovered = record->DragonsDiscovered;
    user.Score = record->Score;
    user.StarCount = record->StarCount;
    user.BestLevelId = record->BestLevelId;
    user.QuillmarkId = record->QuillmarkId;
    user.Disabled = record->Disabled;
    user.GuildId = record->GuildId;
    user.GuildRole = record->GuildRole;
    // An empty list in the record leaves the user's own flags standing, so the vector sized by
    // MakeUser is not replaced by nothing.
    if (!record->m_googleAchieveMonsterNumber.empty())
        user.GoogleAchieveMonsterNumber = record->m_googleAchieveMonsterNumber;
    return true;
}

// Early in the reload of a restored save, before the home tells the cloud who the player is.
[[maybe_unused]] const bool kReloadRow =
    load_rows::Add({load_rows::Sequence::Reload, load_rows::kChestRoomStep, 0, [] {
                        // The result is tested because the service in use need not be of this
                        // class; the row then does nothing.
                        if (const auto service = QzServices::GetFriendService().As<QzNakamaFriendService>())
                            service->TakeRestoredProfile();
                    }});

} // namespace

// --- The user and its cache ---

Json QzNakamaFriendService::UserToJson(const QzUserModel::Player& user) {
    // UserFromJson reads these keys back under the same names, except GiftsSent, which it does not
    // set. A key added or renamed here has to change there too, or its value is lost at the next
    // start.
    Json recipients = Json::Array();
    for (const std::string& id : user.GiftRecipients)
        recipients.Add(id);
    Json flags = Json::Array();
    for (const bool flag : user.GoogleAchieveMonsterNumber)
        flags.Add(flag);
    // CampName is called on a mutable copy because the user passed in is const.
    QzUserModel::Player copy = user;
    return Json::Object({{"Id", user.Id},
                         {"Tag", user.Tag},
                         {"Name", user.Name},
                         {"QuillmarkId", user.QuillmarkId},
                         {"ProfilePicUrl", user.ProfilePicUrl},
                         {"DragonPower", user.DragonPower},
                         {"DragonsDiscovered", user.DragonsDiscovered},
                         {"Score", user.Score},
                         {"StarCount", user.StarCount},
                         {"BestLevelId", user.BestLevelId},
                         {"Disabled", user.Disabled},
                         {"GuildId", user.GuildId},
                         {"GuildRole", user.GuildRole},
                         {"CampName", copy.CampName()},
                         {"RewardsClaimed", user.RewardsClaimed},
                         {"InvitesSent", user.InvitesSent},
                         {"InviteResetTimestamp", user.InviteResetTimestamp},
                         {"GiftResetTimestamp", user.GiftResetTimestamp},
                         {"GiftRecipients", recipients},
                         {"GoogleAchieveMonsterNumber", flags},
                         {"GiftsSent", user.GiftsSent()}});
}

// Gives null for JSON that is not an object. Nothing else is judged here, so the caller has to
// check that the id is filled, as LoadOrMakeUser does.
Shared<QzUserModel::Player> QzNakamaFriendService::UserFromJson(const Json& json) {
    if (!json.IsObject())
        return nullptr;
    auto user = MakeShared<QzUserModel::Player>();
    json.Read("Id", user->Id);
    json.Read("Tag", user->Tag);
    json.Read("Name", user->Name);
    json.Read("QuillmarkId", user->QuillmarkId);
    json.Read("ProfilePicUrl", user->ProfilePicUrl);
    json.Read("DragonPower", user->DragonPower);
    json.Read("DragonsDiscovered", user->DragonsDiscovered);
    json.Read("Score", user->Score);
    json.Read("StarCount", user->StarCount);
    json.Read("BestLevelId", user->BestLevelId);
    json.Read("Disabled", user->Disabled);
    json.Read("GuildId", user->GuildId);
    json.Read("GuildRole", user->GuildRole);
    user->SetCampName(json["CampName"].AsString());
    json.Read("RewardsClaimed", user->RewardsClaimed);
    json.Read("InvitesSent", user->InvitesSent);
    json.Read("InviteResetTimestamp", user->InviteResetTimestamp);
    json.Read("GiftResetTimestamp", user->GiftResetTimestamp);
    for (const Json& id : json["GiftRecipients"].Items())
        user->GiftRecipients.push_back(id.AsString());
    for (const Json& flag : json["GoogleAchieveMonsterNumber"].Items())
        user->GoogleAchieveMonsterNumber.push_back(flag.AsBool());
    return user;
}

// A cache counts only when it parses, is an object and carries an id. Otherwise the code falls
// through to MakeUser, so a damaged cache costs the cached id and the counters but not the profile
// in the save record.
Shared<QzUserModel::Player> QzNakamaFriendService::LoadOrMakeUser() {
    if (const std::string cached = engine::Preferences::GetString(PlayerCache); !cached.empty()) {
        if (const auto json = Json::TryParse(cached)) {
            if (auto user = UserFromJson(*json); user && !user->Id.empty()) {
                // A start after a restore whose reload was cut short takes the restored profile, as the reload would.
                if (CloudBackup::IsRestoreUnsettled())
                    TakeSavedProfile(*user);
                // Outside an unsettled restore the cache is taken as it stands and the save record
                // is not read.
                return user;
            }
        }
    }
    auto user = MakeUser();
    // The result needs no test: without a record the values from MakeUser simply stay.
    TakeSavedProfile(*user);
    return user;
}

// Saves only when a record was found, so that the cache takes up the restored profile. With no
// user or no record nothing is written.
void QzNakamaFriendService::TakeRestoredProfile() {
    if (_myUser && TakeSavedProfile(*_myUser))
        SaveLocal();
}

// Writes the cache at once, so that a newly made id survives to the next start. Only the cache is
// written here; the save record waits for the first SaveLocal.
QzNakamaFriendService::QzNakamaFriendService() {
    _myUser = LoadOrMakeUser();
    engine::Preferences::SetString(PlayerCache, UserToJson(*_myUser).Dump());
    engine::Preferences::Save();
}

// Stores the whole user in the cache and its profile fields in the save record. The fields copied
// to the record have to match those TakeSavedProfile copies back, or a restore would miss some.
// With no user it returns early and leaves both stores as they were.
void QzNakamaFriendService::SaveLocal() {
    if (!_myUser)
        return;
    engine::Preferences::SetString(PlayerCache, UserToJson(*_myUser).Dump());
    engine::Preferences::Save();
    auto record = MakeShared<SaveData_UserModalPlayer>();
    record->ProfilePicUrl = _myUser->ProfilePicUrl;
    record->Name = _myUser->Name;
    record->CampName = _myUser->CampName();
    record->Tag = _myUser->Tag;
    record->DragonPower = _myUser->DragonPower;
    record->DragonsDiscovered = _myUser->DragonsDiscovered;
    record->Score = _myUser->Score;
    record->StarCount = _myUser->StarCount;
    record->BestLevelId = _myUser->BestLevelId;
    record->QuillmarkId = _myUser->QuillmarkId;
    record->Disabled = _myUser->Disabled;
    record->GuildId = _myUser->GuildId;
    record->GuildRole = _myUser->GuildRole;
    record->m_googleAchieveMonsterNumber = _myUser->GoogleAchieveMonsterNumber;
    QzSaveLoad::SaveUserModalPlayer(record);
}

// --- The social module ---

void QzNakamaFriendService::Authenticate(Done) {}

// Child mode turns the module off whatever is stored. Otherwise the stored flag decides, and the
// built-in default answers when there is no database.
bool QzNakamaFriendService::IsSocialModuleEnabled() const {
    if (MergeGameAppConfig::CHILD_MODE_ON)
        return false;
    const auto db = QzServices::GetDB();
    return db ? db->GetBool(QvConsts::FRIENDS_ENABLED_FIELD, QvConsts::FRIENDS_ENABLED_DEFAULT)
              : QvConsts::FRIENDS_ENABLED_DEFAULT;
}

// MakeUser already gives a camp name, so true does not prove that the player chose one.
bool QzNakamaFriendService::HasCampProfileBeenSet() const {
    return _myUser && !_myUser->CampName().empty();
}

// Calls one callback at most: the error one when no user is held, otherwise the success one. The
// frame argument is kept as QuillmarkId.
void QzNakamaFriendService::SetProfileInfo(const std::string& i_campName, const std::string& i_profilePicUrl,
                                           const std::string& i_profileFrameUrl, Action i_successCallback,
                                           Action i_errorCallback) {
    if (!_myUser) {
        if (i_errorCallback)
            i_errorCallback();
        return;
    }
    _myUser->SetCampName(i_campName);
    _myUser->ProfilePicUrl = i_profilePicUrl;
    _myUser->QuillmarkId = i_profileFrameUrl;
    // Saved before the success callback runs, so a callback that reads the cache finds the new
    // profile.
    SaveLocal();
    if (i_successCallback)
        i_successCallback();
}

// Replaces the user whole, counters included, unlike a restore, which touches only the profile. A
// null user is accepted: the service then holds none, and SaveLocal leaves the stores unchanged.
void QzNakamaFriendService::OnSync(Shared<QzUserModel::Player> resetUser) {
    _myUser = std::move(resetUser);
    SaveLocal();
}

void QzNakamaFriendService::GetRequestsList(std::function<void(const Requests&)>, Action) {}

// Builds the one fixed trader anew on each call, so a change a caller makes to it does not reach
// the next caller. The callback runs before this method returns.
void QzNakamaFriendService::GetNPCs(std::function<void(const Users&)> i_successCallback, Action) {
    auto trader = MakeShared<QzUserModel::Friend>();
    trader->Id = "10000000000000000000000000000001";
    trader->QuillmarkId = trader->Id;
    trader->ProfileType = 1;
    trader->Tag = "AAAAAAAAAA";
    trader->ProfilePicUrl = "Profile_picture_4";
    trader->Name = "Trader Camp";
    trader->SetCampName("Trader Camp");
    trader->DragonPower = 500;
    trader->DragonsDiscovered = 1000;
    trader->Score = 500;
    trader->StarCount = 500;
    if (i_successCallback)
        i_successCallback({trader});
}

// Reads the pending part of the friends book, so the answer turns false once the player is
// accepted or removed, and also after Logout.
bool QzNakamaFriendService::HasInviteBeenSent(const Shared<QzUserModel>& user) const {
    return user && !user->Id.empty() && _friendsBook.IsPending(user->Id);
}

int QzNakamaFriendService::GetSocialInvitesSent() const {
    return _myUser ? _myUser->InvitesSent : 0;
}

void QzNakamaFriendService::SocialInviteSent(Done) {}

void QzNakamaFriendService::SetUserShowHideStatus(const Shared<QzUserModel>&, bool, Action, Action) {}

bool QzNakamaFriendService::IsUserHidden(const Shared<QzUserModel>&) const {
    return false;
}

// --- Gifts and invites on the user ---

bool QzNakamaFriendService::IsGiftPeriodOver() const {
    // Needs a user. Callers either test _myUser first or stop earlier, because GiftsRemaining
    // equals GIFT_LIMIT without one.
    try {
        return FromUnixSeconds(_myUser->GiftResetTimestamp) < DateTime::UtcNow();
    } catch (const std::exception&) {
        // A stamp out of range counts as a period still running, so a damaged value does not renew
        // the gifts.
        return false;
    }
}

// Counts down from GIFT_LIMIT and stops at zero: 2 sent leaves 3, and 7 sent leaves 0 instead of
// -2. The reset time plays no part here; GetNumberOfGiftsLeftToSend adds it.
int QzNakamaFriendService::GiftsRemaining() const {
    return _myUser ? std::max(0, GIFT_LIMIT - _myUser->GiftsSent()) : GIFT_LIMIT;
}

// The order of the tests matters: without a user the first is false, and IsGiftPeriodOver, which
// reads the user, is not reached.
bool QzNakamaFriendService::IsGiftingInCooldown() const {
    return GiftsRemaining() != GIFT_LIMIT && !IsGiftPeriodOver();
}

// Once the period is over, a partly used allowance reads as full without the counters being
// changed: 3 sent gives 2 while the period runs and 5 after it.
int QzNakamaFriendService::GetNumberOfGiftsLeftToSend() {
    const int remaining = GiftsRemaining();
    return remaining <= GIFT_LIMIT - 1 && _myUser && IsGiftPeriodOver() ? GIFT_LIMIT : remaining;
}

bool QzNakamaFriendService::HasUserBeenSentGift(const Shared<QzUserModel>& user) const {
    if (!user || !_myUser)
        return false;
    // The queries here do not empty the recipient list when a period ends, so old entries are
    // passed over by the same condition that makes the allowance read as full.
    if (IsGiftPeriodOver() && GiftsRemaining() < GIFT_LIMIT)
        return false; // the recipients are of a period that is over
    return std::ranges::find(_myUser->GiftRecipients, user->Id) != _myUser->GiftRecipients.end();
}

std::string QzNakamaFriendService::GetFormattedGiftCooldown() const {
    if (!_myUser)
        return {};
    double seconds = 0;
    try {
        // A reset time already past gives a negative span, which is held at zero before it becomes
        // timer text.
        seconds = std::max(0.0, (FromUnixSeconds(_myUser->GiftResetTimestamp) - DateTime::UtcNow()).TotalSeconds());
    } catch (const std::exception&) {
        seconds = 0;
    }
    return engine::Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
                          "\n" + Timer::GetDisplayString(static_cast<float>(seconds)));
}

bool QzNakamaFriendService::IsSocialInviteInCooldown() const {
    try {
        return _myUser && FromUnixSeconds(_myUser->InviteResetTimestamp) > DateTime::UtcNow();
    } catch (const std::exception&) {
        // Here a stamp out of range means no cooldown, the opposite of the choice made for gifts.
        return false;
    }
}

std::string QzNakamaFriendService::GetFormattedInviteCooldown() const {
    if (!_myUser)
        return {};
    TimeSpan left;
    try {
        left = FromUnixSeconds(_myUser->InviteResetTimestamp) - DateTime::UtcNow();
    } catch (const std::exception&) {
        // A stamp out of range is shown as no time left.
        left = TimeSpan();
    }
    return engine::Format(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"),
                          QzEventDefinition::FormatTimeSpan(left));
}

// The fourth invite opens the claim, in line with INVITE_LIMIT: 3 sent gives false, 4 gives true.
bool QzNakamaFriendService::CanClaimSocialDragon() const {
    return _myUser && _myUser->InvitesSent > 3;
}

void QzNakamaFriendService::TryClaimSocialDragon(Done) {}

void QzNakamaFriendService::SetAsSecondaryDevice(const std::string&, Done) {}

// --- Suggestions ---

DateTime QzNakamaFriendService::SuggestionCacheTime() const {
    // The range is tested before a DateTime is made from the number. Text that does not parse or
    // lies outside the range gives MinValue, which counts as expired, so a damaged stamp cannot
    // hold back a new search.
    const auto ticks = engine::TryParseLong(engine::Preferences::GetString(SuggestionCacheStamp));
    return ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks ? DateTime(*ticks, engine::DateTimeKind::Utc)
                                                                : DateTime::MinValue();
}

bool QzNakamaFriendService::IsSuggestionsCacheExpired() const {
    return SuggestionCacheTime() < DateTime::UtcNow();
}

std::string QzNakamaFriendService::GetFormattedFindFriendsCooldown() const {
    // Clamped at zero because an expired stamp lies in the past, and the MinValue fallback lies
    // very far in it.
    const double seconds = std::max(0.0, (SuggestionCacheTime() - DateTime::UtcNow()).TotalSeconds());
    return Timer::GetDisplayString(static_cast<float>(seconds));
}

// Both keys go together, so that no stamp outlives the suggestions it belongs to.
void QzNakamaFriendService::ClearSuggestionCache() {
    engine::Preferences::DeleteKey(SuggestionCache);
    engine::Preferences::DeleteKey(SuggestionCacheStamp);
    engine::Preferences::Save();
}

// Leaves the player cache and the save record in place, so a service constructed later can find
// the same user again. Until OnSync supplies a user, GetMyUserModel gives null.
void QzNakamaFriendService::Logout() {
    _isAuthenticated = false;
    _friendsBook.Clear();
    _notifications.Clear();
    ClearSuggestionCache();
    _myUser = nullptr;
}

void QzNakamaFriendService::InitSocial(Action onNews) {
    // Stored first, because the cloud call below captures its own copy from the member. That copy
    // stays usable if a later call replaces _onNews before the answer comes.
    _onNews = std::move(onNews);
    FriendsCloudFunctions::Instance().FriendsSystem_SocialInit(
        [onNews = _onNews](const std::string&) {
            if (onNews)
                onNews();
        },
        {});
}

// Looks again only with a callback kept, no friends panel set and Firebase linked. MailLookIsDue
// stands last, so it is asked only when the other conditions already allow a look.
void QzNakamaFriendService::LookForNews() {
    if (!_onNews || FriendsSystem::Instance().uiPanel_Friends || !FirebaseSystem::Instance().IsFirebaseLinked() ||
        !FriendsCloudFunctions::Instance().MailLookIsDue())
        return;
    // The callback is passed by value, so InitSocial moves a copy back into the member and the
    // original is not lost.
    InitSocial(_onNews);
}

// --- Books ---

void FriendsBook::Populate(const FriendsCategory& category) {
    // Replaces the earlier contents whole. The list keeps the given order, and friendMap indexes
    // the same objects by id, so later changes must touch both. Entries must not be null, since
    // their ids are read. Of two friends with one id, both stay in the list while the map keeps
    // the last.
    friends = category.friends;
    friendMap.clear();
    for (const auto& each : friends)
        friendMap[each->Id] = each;
    pending.clear();
    for (const auto& each : category.pending)
        pending[each->Id] = each;
    isPopulated = true;
    // Taken from the clock that IsPopulated reads; a stamp from another clock would shift the ten
    // minutes.
    lastUpdate = TimeSystem::ServerUtcNow();
}

// Exactly ten minutes still counts as fresh. A stale book keeps its entries, and the lookups go on
// answering from them.
bool FriendsBook::IsPopulated() const {
    return isPopulated && TimeSystem::ServerUtcNow() - lastUpdate <= TimeSpan::FromMinutes(10);
}

// Moves a player from pending to friends. An id that is not pending changes nothing, so a repeated
// call adds no second entry.
void FriendsBook::AcceptPending(const std::string& id) {
    const auto user = pending.find(id);
    if (user == pending.end())
        return;
    // The new Friend is built before the erase, which makes the iterator invalid. The list and the
    // map then share this one object.
    auto made = MakeShared<QzUserModel::Friend>(*user->second);
    pending.erase(user);
    friends.push_back(made);
    friendMap[id] = made;
}

void FriendsBook::RemoveFriend(const std::string& id) {
    friendMap.erase(id);
    std::erase_if(friends, [&](const auto& each) { return each->Id == id; });
}

// A second call with the same id replaces the model held before.
void FriendsBook::AddPending(const Shared<QzUserModel>& user) {
    if (user)
        pending[user->Id] = user;
}

void FriendsBook::RemovePending(const std::string& id) {
    pending.erase(id);
}

bool FriendsBook::IsPending(const std::string& id) const {
    return pending.contains(id);
}

bool FriendsBook::IsFriend(const std::string& id) const {
    return friendMap.contains(id);
}

Shared<QzUserModel> FriendsBook::GetPending(const std::string& id) const {
    const auto user = pending.find(id);
    return user == pending.end() ? nullptr : user->second;
}

// Searches the list, not friendMap, so the first of several entries with one id is returned.
Shared<QzUserModel::Friend> FriendsBook::GetFriendById(const std::string& id) const {
    const auto found = std::ranges::find_if(friends, [&](const auto& each) { return each->Id == id; });
    return found == friends.end() ? nullptr : *found;
}

// With includeBlocked false a blocked match does not end the search: a later friend with the same
// tag who is not blocked is still found.
Shared<QzUserModel::Friend> FriendsBook::GetFriendByTag(const std::string& tag, bool includeBlocked) const {
    const auto found = std::ranges::find_if(
        friends, [&](const auto& each) { return each->Tag == tag && (includeBlocked || !each->IsBlocked); });
    return found == friends.end() ? nullptr : *found;
}

// lastUpdate may keep its old value, because IsPopulated tests the flag first.
void FriendsBook::Clear() {
    friends.clear();
    friendMap.clear();
    pending.clear();
    isPopulated = false;
}

// The first request with a key wins and a repeat is dropped, so Count and the order of arrival are
// not disturbed. The list and the map have to change together, as in Remove.
void NotificationsBook::Add(const Shared<QzBaseRequestModel>& request) {
    if (!request || _notificationMap.contains(request->RequestKey))
        return;
    _notifications.push_back(request);
    _notificationMap[request->RequestKey] = request;
}

void NotificationsBook::Remove(const std::string& key) {
    _notificationMap.erase(key);
    std::erase_if(_notifications, [&](const auto& each) { return each->RequestKey == key; });
}

std::vector<Shared<QzBaseRequestModel>> NotificationsBook::GetList(int limit) const {
    // A negative limit becomes 0 before the cast, since -1 as size_t would be a huge number. With
    // 3 requests held, a limit of 5 gives all 3, a limit of 2 the two oldest, and -1 none.
    const auto count = std::min<size_t>(_notifications.size(), static_cast<size_t>(std::max(0, limit)));
    return {_notifications.begin(), _notifications.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool NotificationsBook::IsStale() const {
    const auto db = QzServices::GetDB();
    const int interval = db ? db->GetInt(QvConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_FIELD,
                                         QvConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_DEFAULT)
                            : QvConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_DEFAULT;
    // The age must exceed the interval: with 30 seconds configured, an age of exactly 30 is still
    // fresh and 31 is stale.
    return (TimeSystem::ServerUtcNow() - lastUpdated).TotalSeconds() > interval;
}

// lastUpdated is kept, so emptying the book does not by itself change what IsStale answers.
void NotificationsBook::Clear() {
    _notifications.clear();
    _notificationMap.clear();
}

// --- Requests ---

QzFriendRequestModel::QzFriendRequestModel(Shared<QzUserModel> from, Shared<QzUserModel> to, std::string requestKey,
                                           std::string friendSource, int friendRequestStatus)
    : FriendSource(std::move(friendSource)), FriendRequestStatus(friendRequestStatus) {
    // These three members belong to the base class, so they are assigned in the body and cannot
    // stand in the initializer list.
    From = std::move(from);
    To = std::move(to);
    RequestKey = std::move(requestKey);
}

// For a sender known only by id: From stays null, and readers have to turn to SenderId.
QzFriendRequestModel::QzFriendRequestModel(std::string senderId, Shared<QzUserModel> to, std::string requestKey,
                                           std::string friendSource, int friendRequestStatus)
    : SenderId(std::move(senderId)), FriendSource(std::move(friendSource)), FriendRequestStatus(friendRequestStatus) {
    To = std::move(to);
    RequestKey = std::move(requestKey);
}

QzGiftRequestModel::QzGiftRequestModel(Shared<QzUserModel> from, Shared<QzUserModel> to, std::string requestKey,
                                       std::string giftID)
    : GiftID(std::move(giftID)) {
    From = std::move(from);
    To = std::move(to);
    RequestKey = std::move(requestKey);
}

// Leaves From null in the same way, with the sender's id in SenderID.
QzGiftRequestModel::QzGiftRequestModel(std::string senderID, Shared<QzUserModel> to, std::string requestKey,
                                       std::string giftID)
    : SenderID(std::move(senderID)), GiftID(std::move(giftID)) {
    To = std::move(to);
    RequestKey = std::move(requestKey);
}
