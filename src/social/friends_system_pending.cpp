#include "social/friends_system.h"

#include "engine/core/pending.h"

void FriendsSystem::TrySendLevelNotice() {
    engine::Pending("social: friends");
}
