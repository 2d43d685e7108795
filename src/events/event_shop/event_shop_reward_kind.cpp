// The event shop's kind of reward: its coins.

#include "events/event_shop/activity_system_event_shop.h"
#include "ui/rewards/reward_kinds.h"

namespace {

[[maybe_unused]] const bool kKind = AddRewardKind(
    {RewardNameType::EventCoin, {"EventCoin", "eventcoin", "EventCoins", "eventcoins"}, "EventCoinIcon", [](int num) {
         ActivitySystem_EventShop::Instance().AddEventCoin(num);
     }});

} // namespace
