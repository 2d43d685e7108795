#pragma once

#include <cstdint>

#include "engine/values/json.h"

namespace match3 {

enum class LevelGroupType { Main, Bonus, BeachActivity, Other };
enum class UserDataSerializeType { Local, ServerFull };

// How the visit to one level is going, from entering the play scene until leaving it.
struct LevelStatus {
    LevelStatus(int level, LevelGroupType type) : type(type), Level(level) {}

    LevelGroupType type;
    int Level;
    int PlayCount = 0; // Attempts in which a move was made.
    int64_t PlayTime = 0;
    int FreeVideoCount = 0;
    bool IsPass = false;
    bool IsLastPass = false; // IsPass as it was when the play scene was left.

    void Reset(int level);

    bool IsMainLevel() const { return type == LevelGroupType::Main; }
    bool IsBonusLevel() const { return type == LevelGroupType::Bonus; }
    bool IsBeachActivityLevel() const { return type == LevelGroupType::BeachActivity; }
    bool IsMainOrBonusLevel() const { return IsMainLevel() || IsBonusLevel(); }

    engine::Json SerializeToJson(UserDataSerializeType serializeType) const;
    void DeserializeFromJson(const engine::Json& json);
};

} // namespace match3
