/*
 * Defines the same three methods as player_base_info.cpp, each only calling engine::Pending, so a
 * program can link just one of the two.
 */
#include "services/cloud/player_base_info.h"

#include "engine/core/pending.h"

void Player_BaseInfo::GetLocalData() {
    engine::Pending("services: server pushes and documents");
}

void Player_BaseInfo::WriteFields(engine::Json&) const {
    engine::Pending("services: server pushes and documents");
}

void Player_BaseInfo::ReadFields(const engine::Json&) {
    engine::Pending("services: server pushes and documents");
}
