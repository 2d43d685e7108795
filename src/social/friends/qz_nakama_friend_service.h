#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"
#include "services/module/friend_service.h"

#include <map>

// --- Requests between players ---

class QzBaseRequestModel {
public:
    virtual ~QzBaseRequestModel() = default;

    Shared<QzUserModel> From;
    Shared<QzUserModel> To;
    std::string RequestKey; // unique for each request
};

class QzFriendRequestModel : public QzBaseRequestModel {
public:
    QzFriendRequestModel(Shared<QzUserModel> from, Shared<QzUserModel> to, std::string requestKey,
                         std::string friendSource, int friendRequestStatus);
    QzFriendRequestModel(std::string senderId, Shared<QzUserModel> to, std::string requestKey, std::string friendSource,
                         int friendRequestStatus);

    std::string SenderId;
    std::string FriendSource;
    int FriendRequestStatus = 0;
};

class QzGiftRequestModel : public QzBaseRequestModel {
public:
    QzGiftRequestModel(Shared<QzUserModel> from, Shared<QzUserModel> to, std::string requestKey, std::string giftID);
    QzGiftRequestModel(std::string senderID, Shared<QzUserModel> to, std::string requestKey, std::string giftID);

    std::string SenderID;
    std::string GiftID;
};

// --- The service's books ---

struct FriendsCategory {
    std::vector<Shared<QzUserModel::Friend>> friends;
    std::vector<Shared<QzUserModel>> pending;
};

// The friends known on this device, and the players asked and not yet answering. Stale ten minutes after it was
// filled.
class FriendsBook {
public:
    void Populate(const FriendsCategory& category);
    bool IsPopulated() const;
    void AcceptPending(const std::string& id);
    void RemoveFriend(const std::string& id);
    void AddPending(const Shared<QzUserModel>& user);
    void RemovePending(const std::string& id);
    bool IsPending(const std::string& id) const;
    bool IsFriend(const std::string& id) const;
    Shared<QzUserModel> GetPending(const std::string& id) const;
    Shared<QzUserModel::Friend> GetFriendById(const std::string& id) const;
    Shared<QzUserModel::Friend> GetFriendByTag(const std::string& tag, bool includeBlocked) const;
    const std::vector<Shared<QzUserModel::Friend>>& GetList() const { return friends; }
    void Clear();

    std::vector<Shared<QzUserModel::Friend>> friends;
    std::map<std::string, Shared<QzUserModel::Friend>> friendMap;
    std::map<std::string, Shared<QzUserModel>> pending;
    bool isPopulated = false;
    engine::DateTime lastUpdate;
};

// Requests in the order they came, by key.
class NotificationsBook {
public:
    void Add(const Shared<QzBaseRequestModel>& request);
    void Remove(const std::string& key);
    std::vector<Shared<QzBaseRequestModel>> GetList(int limit) const;
    // Older than the stored "friendsNotificationsPollingInterval_v2" seconds (30 by default).
    bool IsStale() const;
    int Count() const { return static_cast<int>(_notifications.size()); }
    void Clear();

    std::vector<Shared<QzBaseRequestModel>> _notifications;
    std::map<std::string, Shared<QzBaseRequestModel>> _notificationMap;
    engine::DateTime lastUpdated;
};

// The friend service registered for the game. It works on the device: it makes and caches the local user, answers
// whether the social module is on, keeps profile edits, and counts gifts and invites on the user.
class QzNakamaFriendService : public ISocialModuleFriendService {
public:
    static constexpr int GIFT_LIMIT = 5;
    static constexpr int INVITE_LIMIT = 4;
    static constexpr const char* FRIEND_TAG_USERPREF = "FRIEND_TAG";

    QzNakamaFriendService();

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(Done callback) override;
    bool IsSocialModuleEnabled() const override;
    Shared<QzUserModel::Player> GetMyUserModel() override { return _myUser; }
    bool HasCampProfileBeenSet() const override;
    void SetProfileInfo(const std::string& i_campName, const std::string& i_profilePicUrl,
                        const std::string& i_profileFrameUrl, Action i_successCallback,
                        Action i_errorCallback) override;
    void OnSync(Shared<QzUserModel::Player> resetUser) override;
    void GetRequestsList(std::function<void(const Requests&)> i_successCallback, Action i_errorCallback) override;
    void GetNPCs(std::function<void(const Users&)> i_successCallback, Action i_errorCallback) override;
    int GetRequestCount() const override { return _notifications.Count(); }
    bool HasInviteBeenSent(const Shared<QzUserModel>& user) const override;
    int GetSocialInvitesSent() const override;
    void SocialInviteSent(Done callback) override;
    void SetUserShowHideStatus(const Shared<QzUserModel>& user, bool isHidden, Action i_successCallback,
                               Action i_errorCallback) override;
    bool IsUserHidden(const Shared<QzUserModel>& user) const override;
    bool HasUserBeenSentGift(const Shared<QzUserModel>& user) const override;
    bool IsGiftingInCooldown() const override;
    std::string GetFormattedGiftCooldown() const override;
    int GetNumberOfGiftsLeftToSend() override;
    bool IsSocialInviteInCooldown() const override;
    std::string GetFormattedFindFriendsCooldown() const override;
    std::string GetFormattedInviteCooldown() const override;
    bool CanClaimSocialDragon() const override;
    void TryClaimSocialDragon(Done callback) override;
    bool IsSuggestionsCacheExpired() const override;
    void SetAsSecondaryDevice(const std::string& tag, Done callback) override;
    void InitSocial(Action onNews) override;
    void LookForNews() override;

    void Logout();
    void ClearSuggestionCache();
    // Into the preference cache and the user's save record.
    void SaveLocal();

    // A restored save's profile over the user held, once the store holds the backup: the camp that the player named and
    // pictured goes on, and the friends are not told this device's defaults in its place.
    void TakeRestoredProfile();

    // The user of the cache, or a new one, with the profile of the user's save record when there is one: a store that
    // a backup was restored into has that record and no cache. The record's profile goes over the cache's too while a
    // restore is unsettled, where the game was killed before its reload took the profile up.
    static Shared<QzUserModel::Player> LoadOrMakeUser();
    static engine::Json UserToJson(const QzUserModel::Player& user);
    static Shared<QzUserModel::Player> UserFromJson(const engine::Json& json);

private:
    bool IsGiftPeriodOver() const;
    int GiftsRemaining() const;
    engine::DateTime SuggestionCacheTime() const;

    Shared<QzUserModel::Player> _myUser;
    bool _isAuthenticated = false;
    FriendsBook _friendsBook;
    NotificationsBook _notifications;
    std::string _notificationCursor;
    // What the HUD runs when the cloud has mail for the player.
    Action _onNews;
};
