/*
 * Each of these four functions only hands the same label to engine::Pending; arguments go unread,
 * and MessageCallBackEvent is not raised here.
 */
#include "social/friends_system.h"

#include "engine/core/pending.h"

void ChatModule_Public::StartListenChat(const std::string&, const std::string&, bool) {
    engine::Pending("social: friends");
}

void FriendsSystem::TrySendLevelNotice() {
    engine::Pending("social: friends");
}

void FriendsSystem::AddOneChatMessageAndShow(const Shared<ChatData>&) {
    engine::Pending("social: friends");
}

void FriendsSystem::OnShareFriendSuccessCB() {
    engine::Pending("social: friends");
}
