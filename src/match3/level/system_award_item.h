#pragma once

#include "engine/values/json.h"
#include "match3/model/types.h"

#include <variant>

namespace match3 {

// The numbers of these two stand in configuration files.
enum class SysteItemType {
    StartProp = 1,
    Prop,
    Energy,
    UnlimitEnergy,
    Diamond,
    Star,
    Skin,
    AutoStartProp,
    BeachActivityEnergy,
};

// clang-format off
enum class TrackGotSource {
    none, Cheat, MailMt, MailSend, MailLocal, FacebookConnect, FacebookAccept, PropBuyBox, IAP, TaskCompleteGift,
    LevelReward, PassLevel, DailyBonus, OffLine, OnLine, Recharge, UnLimitEnergyOver, LeaveLevelWithNoMoves, Visit,
    Edit, Cutscene, Guide, TaskUpdate, AddMoves, VideoAds, LevelEndBonus, EventFestivalA, EventEasterDayActivity,
    FoodTruckActivity, BalloonActivity, DeepLink, BeachPartyActivity, FindDucksActivity, ToyCarActivity,
};
// clang-format on

// A reward of the match-3 mode, such as a booster that comes with extra moves.
class SystemAwardItem {
public:
    SystemAwardItem() = default;
    explicit SystemAwardItem(const engine::Json& json);

    TrackGotSource trackSource = TrackGotSource::none;
    SysteItemType type = SysteItemType::StartProp;
    int num = 0;
    std::variant<std::monostate, StartPropType, PropsType> subType; // Files do not carry it.
};

} // namespace match3
