#pragma once

#include "game/facts/fact.h"

namespace facts {

// The level hub has begun to listen to the friends' chat room, once, as the player's sign-in has ended.
struct ChatRoomListened {};

inline constinit Fact<ChatRoomListened> OnChatRoomListened;

} // namespace facts
