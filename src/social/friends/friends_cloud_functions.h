#pragma once

#include "engine/core/event.h"
#include "platform/common/singleton.h"

#include <functional>
#include <string>

// The thin wrappers of the friends' cloud functions, with what their answers leave behind (the tag, the confirmed
// invites, the countdowns). They stand beside the friends rather than on Game, so that the core names none of them.
//
// Each wrapped function keeps the callbacks of its latest call only: a newer call replaces those of one still
// unanswered, and the answer runs whichever were stored last.
class FriendsCloudFunctions : public SingletonClass<FriendsCloudFunctions> {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;
    // A failure callback hears "error", or the bridge's own text.
    using FailCB = TextAction;

    // Success gets the answer's "data" as JSON text; failure "error", or the bridge's text.
    void FriendsSystem_MyFriends(TextAction successedCB, TextAction failedCB);
    void FriendsSystem_FriendMessages(TextAction successedCB, TextAction failedCB);
    void FriendsSystem_RecommendFriends(TextAction successedCB, TextAction failedCB);
    void FriendsSystem_SearchFriendByTag(const std::string& tag, TextAction successedCB, TextAction failedCB);

    // These show the progress indicator until the answer.
    void FriendsSystem_AcceptFriend(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_DeclineFriend(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_SendGift(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_DeclineGift(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_AcceptGift(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_InviteFriend(const std::string& friendUID, Action successedCB, TextAction failedCB);
    void FriendsSystem_DeleteFriend(const std::string& friendUID, Action successedCB, TextAction failedCB);

    // Tells the cloud who the player is and hears back the tag, whether mail waits (`showPipSuccessedCB`) and the
    // confirmed invites. Run as the HUD is made ready at home, and by the add-friends tab while there is no tag.
    void FriendsSystem_SocialInit(TextAction showPipSuccessedCB, TextAction myTagCB);
    // The same call again, with the callbacks of the last, to hear whether mail waits now.
    void LookForWaitingMail();
    // Whether the interval for friend notifications has passed since mail was last looked for. The home and the
    // friends panel look again only then, on this one clock, so that together they ask no more often than that.
    bool MailLookIsDue() const;
    // Starts that interval again, as mail is asked for.
    void MailLookedFor();
    void FriendsSystem_ConfirmInvite(Action successedCB);
    // After the player saved a new profile.
    void FriendsSystem_UpdateProfile();

    // The short public code by which others find the player. An empty one is never stored.
    std::string MyselfTag() const;
    void SetMyselfTag(const std::string& tag);

    // Of the last "social-init" or "social-confirm_invite" answer.
    int ConfirmInviteNum = 0;
    // Of the last "social-init" answer: the mail, friend requests among it, that waits to be read; the mail tab's
    // fetch reads it.
    int WaitingMailCount = 0;
    // Raised once each "social-init" answer has set `WaitingMailCount`, so that an open friends panel can mark its
    // mail tab as the HUD marks its button.
    engine::Event<> MailCountHeard;
    // The claim that the last gift accepted pays; empty when the cloud named none.
    std::string acceptedGiftClaim;
    // Seconds until the next share can count, and the real time since start when that was heard; -1 when unknown.
    int lastConfirmInviteRemainSeconds = -1;
    float getConfirmInviteRealtimeSinceStartUp = 0;
    // Seconds until the suggestions can be asked for again, likewise.
    int lastRecommendFriendRemainTime = -1;
    float getRecommendFriendRealtimeSinceStartUp = 0;

    // The real time since start at which mail was last asked for.
    double mailLookedForAt = 0;

    // The callbacks of each function's latest call.
    TextAction onFriendsSystem_MyFriendsSuccessCB, onFriendsSystem_MyFriendsFailCB;
    TextAction onFriendsSystem_FriendMessagesSuccessCB, onFriendsSystem_FriendMessagesFailCB;
    TextAction onFriendsSystem_RecommendFriendsSuccessCB, onFriendsSystem_RecommendFriendsFailCB;
    TextAction onFriendsSystem_SearchFriendByTagSuccessCB, onFriendsSystem_SearchFriendByTagFailCB;
    Action onFriendsSystem_AcceptFriendSuccessCB;
    TextAction onFriendsSystem_AcceptFriendFailCB;
    Action onFriendsSystem_DeclineFriendSuccessCB;
    TextAction onFriendsSystem_DeclineFriendFailCB;
    Action onFriendsSystem_SendGiftSuccessCB;
    TextAction onFriendsSystem_SendGiftFailCB;
    Action onFriendsSystem_DeclineGiftSuccessCB;
    TextAction onFriendsSystem_DeclineGiftFailCB;
    Action onFriendsSystem_AcceptGiftSuccessCB;
    TextAction onFriendsSystem_AcceptGiftFailCB;
    Action onFriendsSystem_InviteFriendsSuccessCB;
    TextAction onFriendsSystem_InviteFriendsFailCB;
    Action onFriendsSystem_DeleteFriendSuccessCB;
    TextAction onFriendsSystem_DeleteFriendFailCB;
    TextAction onFriendsSystem_ShowPipSuccessCB;
    TextAction onFriendsSystem_MyTagSuccessCB;
    Action onFriendsSystem_ConfirmInviteCB;
};
