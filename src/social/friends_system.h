#pragma once

#include "platform/common/singleton.h"

// The player's friends.
class FriendsSystem : public SingletonClass<FriendsSystem> {
public:
    // Tells them when the player has reached a notable match-3 level.
    void TrySendLevelNotice();
};
