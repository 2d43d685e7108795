#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "social/chat/chat_module.h"
#include "social/friends/friends_data.h"

#include <functional>
#include <vector>

class UIPanelBase;

namespace Qelm::Chat {
class ChatMsg_Notice;
}

// The friends' room: the public room with the level notice among its types.
class ChatModule_Friends : public Qelm::Chat::ChatModule_Public {
public:
    Qelm::Chat::MessagePtr ParseOneChatMessage(const engine::Json& jo) override;
};

namespace Qelm::Chat {

// A player tells the room that they have reached a notable match-3 level.
class ChatMsg_Notice : public ChatMsgBase {
public:
    static constexpr const char* kType = "notice";

    ChatMsg_Notice() { msgType = kType; }
    ChatMsg_Notice(std::string uid, std::string name, NullableText avatar, int level);

    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    int level = 0; // "level"
};

} // namespace Qelm::Chat

// The message types of the friends' room.
enum class FriendsChatMsgType { none, text, join, leave, helps, share, emoji, notice };

// The game's side of the friends: the player's own row, the friends, their mail and suggestions, the daily gifts and
// the invite rewards, and the friends' room with its level notices and match-3 energy help. Every server operation is
// a cloud function (FriendsCloudFunctions); the friends panel is the only reader of the lists besides this.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    using People = std::vector<FriendsData_People>;

    FriendsSystem();

    // Back to the start of a run: nothing read from the cache or the store yet, no friend asked, no gift or message
    // sent and no energy asked for. The room's own state is the chat layer's.
    void Forget();

    // --- The lists and their cache ---

    // The cached lists replace those that were cached; unreadable text empties all three.
    void LoadFriendList();
    void SaveFriendList();
    void RefreshMyselfData();

    bool IsMyFriend(const std::string& uid);
    // A friend, or asked to be one during this run.
    bool ContainsInTryAddFriendDict(const std::string& uid);
    void AddToAddFriendDict(const std::string& uid);

    // The newest mail time seen, which lights the HUD's friends pip.
    bool isFreshFriendMessage(engine::DateTime time) const;
    void SetShowFriendMessageTip(engine::DateTime time);
    void ProgressSnapMessage(engine::DateTime time);

    // --- Requests (a guard that fails calls neither callback) ---

    void RefreshMyFriendsList(Action successCB = {}, Action failCB = {});
    void RefreshMessageList(Action successCB = {}, Action failCB = {});
    void RefreshReommendFriendsList(Action successCB = {}, Action failCB = {});
    void SearchFriendByTag(const std::string& tag, std::function<void(const FriendsData_People&)> successCB,
                           Action failCB = {});
    void AcceptFriendAndRefresh(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void DeclineFriendAndRefresh(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void SendGift(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void DeclineGiftAndRefresh(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void AcceptGiftAndRefresh(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void AcceptGiftOnly(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void DeleteFriend(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void InviteFriend(const std::string& friendUID, Action successCB = {}, Action failCB = {});
    void VisitCamp(const std::string& uid);

    // Accepts the gifts one after another, each judged by its own answer (`onEach` with the sender and whether it was
    // accepted), then refreshes the mail once and runs `onDone`. A second call while one runs is ignored.
    void AcceptAllGifts(std::vector<std::string> friendUIDs,
                        std::function<void(const std::string& uid, bool accepted)> onEach = {}, Action onDone = {});
    bool IsAcceptingAllGifts() const { return m_acceptingAll; }

    // The readers of the answers; `jsonStr` is the answer's "data", empty when the call failed.
    void ParseMyFriendsData(const std::string& jsonStr, const Action& successCB, const Action& failCB);
    void ParseFriendMessageData(const std::string& jsonStr, const Action& successCB, const Action& failCB);
    void ParseRecommendFriendsData(const std::string& jsonStr, const Action& successCB, const Action& failCB);
    void ParseSearchFriendByTagData(const std::string& jsonStr,
                                    const std::function<void(const FriendsData_People&)>& successCB,
                                    const Action& failCB);
    // The answer's "data" object, when its "result" is "ok".
    static bool TryParseResultDataJson(const std::string& json, engine::Json& dataJObj);

    // --- Gifts and invites ---

    void LoadFriendsSystemData();
    void SaveFriendsSystemData();
    // Today's gifts sent; a new UTC day starts again at 0, and before the server's time is known no gift may go.
    void RefreshTodayTotalCanGiveCount();
    Task<> GiveGiftReward();
    // The reward of the gift just accepted, once for its claim.
    void PayAcceptedGift();
    // What a gift being accepted may give lands in the garden as the cloud answers: its kinds' pictures are read
    // meanwhile.
    static void ReadGiftsAhead();

    void ShareToFriend();
    void OnShareFriendSuccessCB();
    // Pays the invite reward of the count that the cloud confirmed, when it is a paying count.
    void CheckAndTryGiveShareReward();
    void GetCurrentRewardProgress(int& currentProgress, int& endProgress, int& gems, std::string& rewardName) const;

    // --- The room ---

    ChatModule_Friends& chatModule_Friends() { return m_chatModule; }
    bool CanShowLeaguePip(bool ignoreChest) const;
    // Text, emoji ("emoji" + number), a level notice (its number) or a help request (no content).
    void SendChatMessage(FriendsChatMsgType messageType, const std::string& content);
    void AddOneChatMessageAndShow(const Qelm::Chat::MessagePtr& chatData);
    void TrySendLevelNotice();

    // --- Match-3 energy help ---

    bool CanRequestMatch3Energy();
    void SaveRequestMatch3EnergyData();
    void LoadRequestMatch3EnergyData();
    engine::DateTimeOffset GetNextRequestDate();

    struct AddHelpsParams {
        AddHelpsParams(int add_helps, Qelm::Chat::NullableText message_id, Qelm::Chat::NullableText playerId,
                       Qelm::Chat::NullableText playerName, Qelm::Chat::NullableText playerAvatar);
        engine::Json ToJson() const;

        int add_helps = 0;
        Qelm::Chat::NullableText message_id;
        Qelm::Chat::NullableText player_id;
        Qelm::Chat::NullableText player_name;
        Qelm::Chat::NullableText player_avatar;
    };
    struct ClaimHelpsParams {
        explicit ClaimHelpsParams(Qelm::Chat::NullableText message_id);
        engine::Json ToJson() const;

        Qelm::Chat::NullableText message_id;
    };
    using Speakers = std::vector<Qelm::Chat::ChatMsgProfileCore>;

    void HelpOthersAsync(const std::optional<AddHelpsParams>& addHelpParms, TextAction completedCallBack,
                         TextAction errorCallBack);
    void ClaimHelpsAsync(const std::optional<ClaimHelpsParams>& claimHelpParms,
                         std::function<void(const Speakers&, const std::string& claimId)> completedCallBack,
                         TextAction errorCallBack);
    // The claim button of my own help request; the energy flies from `worldPos`.
    void TryChaimMatch3Energy(const Qelm::Chat::MessagePtr& chatMsgBase, Vector3 worldPos);

    // --- What the panel hears ---

    // The friends panel while it shows; it sets and clears this itself.
    Ref<UIPanelBase> uiPanel_Friends;
    // Raised while the panel shows, once a confirmed invite has been paid for.
    Event<> ShareConfirmed;
    // A room message for the panel, while it is the topmost.
    Event<const Qelm::Chat::MessagePtr&> NewChatMessage;

    // --- State ---

    std::optional<FriendsData_People> myselfData;
    std::vector<FriendsData_Friend> MyFriendList;
    std::vector<FriendsData_Message> messageList;
    People recommendFriendsList;
    static constexpr int MaxGiveGiftCountOneDay = 5;
    std::vector<std::string> TryAddFriendList_UID; // asked during this run
    bool hasLoadLocalFriendListData = false;
    int TotalGiveGiftCountToday = 0;
    engine::DateTime LastGiveGiftCountSaveDateTime;

    static constexpr const char* FriendSystem_TotalGiveGiftCountTodayKey = "FriendSystem_TotalGiveGiftCountToday";
    static constexpr const char* FriendSystem_LastGiveGiftCountSaveDateTimeKey =
        "FriendSystem_LastGiveGiftCountSaveDateTime";
    static constexpr const char* FriendSystem_MyFriendListKey = "FriendSystem_MyFriendList2";
    static constexpr const char* FriendSystem_MessageListKey = "FriendSystem_MessageList2";
    static constexpr const char* FriendSystem_recommondListKey = "FriendSystem_recommondList2";

    static constexpr const char* ShareID_Friend = "shareTofriend";
    struct ShareReward {
        int step = 0;
        int gems = 0;
        std::string item;
    };
    std::vector<ShareReward> shareRewards;
    static constexpr const char* GiftRewardConfig = R"({"Life_Orb_1_Root":1,"Dreamflower_3":1,"Magic_Coin_1_Root":1,)"
                                                    R"("Dreamflower_1":1,"FriendElf_001_Egg_Fragment":1,)"
                                                    R"("FriendElf_001_Egg":1})";
    engine::Json giftRewardConfig;

    bool hasNewChatMessage = false;
    engine::DateTimeOffset lastSendDatetimeOffset;
    std::vector<int> noticeLevelList;
    bool hasLoadClaimedDate = false;
    engine::DateTimeOffset lastRequestEnergyDate;
    static constexpr const char* CloudFuncKey_Helps_Add = "friends-helps_add";
    static constexpr const char* CloudFuncKey_Helps_Claim = "friends-helps_claim";

private:
    void AcceptNextGift(std::vector<std::string> left, std::function<void(const std::string&, bool)> onEach,
                        Action onDone);

    // Whether a line that the room told marks the friends' button.
    bool IsChatNews(const Qelm::Chat::ChatMsgBase& message);

    ChatModule_Friends m_chatModule;
    bool m_acceptingAll = false;
    std::optional<std::int64_t> m_chatHeardBefore; // the newest line heard before this run
};
