/*
 * Keeps the counters of one level visit and carries them to and from JSON. Reading switches to the
 * level in the data first and then fills in the counters.
 */
#include "match3/level/level_status.h"

namespace match3 {

void LevelStatus::Reset(int level) {
    Level = level;
    PlayCount = 0;
    PlayTime = 0;
    FreeVideoCount = 0;
    IsPass = false;
}

engine::Json LevelStatus::SerializeToJson(UserDataSerializeType serializeType) const {
    // A passed level is stored as the next one: level 12 with IsPass set is written as 13.
    auto json = engine::Json::Object(
        {{"level", IsPass ? Level + 1 : Level}, {"playCount", PlayCount}, {"freeVideoCount", FreeVideoCount}});
    if (serializeType != UserDataSerializeType::ServerFull) {
        json.Set("playTime", PlayTime);
    }
    return json;
}

void LevelStatus::DeserializeFromJson(const engine::Json& json) {
    // Reset zeroes the counters, so it has to come before the reads below.
    if (const int level = json.GetInt("level", 1); level != Level) {
        Reset(level);
    }
    json.Read("playCount", PlayCount);
    json.Read("playTime", PlayTime);
    json.Read("freeVideoCount", FreeVideoCount);
}

} // namespace match3
