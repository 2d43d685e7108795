/*
 * Gives the same members as match_info.cpp bodies that only call `engine::Pending` and return
 * empty values, so a program can link just one of the two.
 */
#include "match3/engine/matching/match_info.h"

#include "engine/core/pending.h"

namespace match3 {

GridRange MatchModel::range() const {
    engine::Pending("match3: engine");
    return {};
}

std::string MatchModel::ToString() const {
    engine::Pending("match3: engine");
    return {};
}

MatchInfo::MatchInfo(std::vector<Ref<CellModel>>) {
    engine::Pending("match3: engine");
}

std::string MatchInfo::ToString() const {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
