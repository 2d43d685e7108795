// The friends' chat room, which the level hub listens to once the player has signed in.

#include "game/facts/social_facts.h"
#include "social/friends/friends_system.h"

namespace {

void ListenToTheRoom(const facts::ChatRoomListened&) {
    FriendsSystem& friends = FriendsSystem::Instance();
    friends.chatModule_Friends().StartListenChat("global", "bramble_quests", false);
    friends.chatModule_Friends().MessageCallBackEvent.Subscribe(&friends, &FriendsSystem::AddOneChatMessageAndShow);
}

[[maybe_unused]] const bool kListens = (facts::OnChatRoomListened.Subscribe(&ListenToTheRoom), true);

} // namespace
