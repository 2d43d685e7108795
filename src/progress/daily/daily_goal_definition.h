#pragma once

// One row of the table of daily goals.
class DailyGoalDefinition {
public:
    static void LoadDailyGoalsConfig();
};
