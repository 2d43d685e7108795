#pragma once

#include "platform/common/singleton.h"

// When the monthly season begins and ends.
class CompetitionSeason : public SingletonClass<CompetitionSeason> {
public:
    void UpdateSeason();
};
