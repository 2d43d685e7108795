#pragma once

#include "data/definitions/match_object_definition.h"
#include "engine/values/json.h"
#include "game/load_script.h"
#include "platform/config/config_service.h"

// Puts rows, written as JSON, into the configuration in place of the table of that name.
inline void GiveTable(std::string_view table, std::string_view rows) {
    if (!ConfigService::ConfigInfo.IsObject())
        ConfigService::ConfigInfo = engine::Json::Parse("{}");
    ConfigService::ConfigInfo.Set(engine::ToLower(table), engine::Json::Parse(rows));
}

// Adds kinds of objects to those that are loaded.
inline void DefineObjects(std::string_view rows) {
    GiveTable("Object_Definitions", rows);
    MatchObjectDefinition::CleanUpAfterLoad();
    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    float progress = 0;
    while (state == DataLoadStateID::MoreDataToLoad)
        MatchObjectDefinition::LoadMatchObjectDefs(state, progress);
}

inline Shared<MatchObjectDefinition> Kind(std::string_view name) {
    return MatchObjectDefinition::GetDefinition(name);
}

// How often each result comes, as a fraction.
template <class Roll>
std::map<std::string, double> SharesOf(Roll roll) {
    constexpr int kRolls = 4000;
    std::map<std::string, double> shares;
    for (int i = 0; i < kRolls; ++i)
        shares[roll()] += 1.0 / kRolls;
    return shares;
}
