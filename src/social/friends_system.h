#pragma once

#include "platform/common/singleton.h"

class ChatData;

// A chat room that everyone can read.
class ChatModule_Public {
public:
    void StartListenChat(const std::string& chatID, const std::string& address, bool reconnect);

    Event<const Shared<ChatData>&> MessageCallBackEvent;
};

// The player's friends.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    // Tells them when the player has reached a notable match-3 level.
    void TrySendLevelNotice();

    void AddOneChatMessageAndShow(const Shared<ChatData>& message);
    // Confirms an invitation that has been shared.
    void OnShareFriendSuccessCB();
    ChatModule_Public chatModule_Friends;
};
