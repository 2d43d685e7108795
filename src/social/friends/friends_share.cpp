// A share that invited a friend ("shareTofriend|...") is confirmed to the friends.

#include "engine/values/strings.h"
#include "game/facts/share_facts.h"
#include "social/friends/friends_system.h"

namespace {

void ConfirmInvite(const facts::Shared& share) {
    const std::vector<std::string> parts = engine::Split(share.payload, '|');
    if (parts.size() == 2 && parts.front() == "shareTofriend")
        FriendsSystem::Instance().OnShareFriendSuccessCB();
}

[[maybe_unused]] const bool kListens = (facts::OnShared.Subscribe(ConfirmInvite), true);

} // namespace
