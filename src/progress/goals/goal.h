#pragma once

#include "engine/prelude.h"
#include "progress/goals/goal_chain_id.h"
#include "progress/goals/game_action_type_id.h"

#include <string>

class SaveData_Goal;

// One goal of a level.
class Goal : public engine::SharedObject {
public:
    Shared<SaveData_Goal> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Goal>& data);

    std::string LocalID;
    GoalChainID ChainID = GoalChainID::NONE;
    int ChainQuestNumber = 0; // its place in the chain, from 1
    int TimesDoneSoFar = 0;
    bool m_completed = false;
    bool EverViewed = false;

    GameActionTypeID GoalType = GameActionTypeID::None;
    int TimesToComplete = 1;
    std::string m_locKey_text;
    std::string m_countLabelText;
};
