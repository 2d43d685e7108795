// The weekend's map, as the garden plays on it.

#include "events/weekend/activity_system_weekend.h"
#include "game/levels/event_map.h"

namespace {

class WeekendMap final : public EventMap {
public:
    bool IsPlayingOn(const std::string& levelID) const override { return Weekend().IsPlayingOnLevel(levelID); }
    engine::OrderedMap<std::string, std::string> TiledReplace() const override { return Weekend().TiledReplace(); }
    void CreateFogAreaGoal(const FogMap& fogMap) override {
        ActivitySystem_Weekend::Instance().CreateFogAreaGoal(fogMap);
    }
    std::string FogAreaSign() const override { return "WeekendFogAreaGoal"; }
    std::optional<std::string> Music() const override {
        if (Weekend().ActivityState_ != ActivityState::Playing)
            return std::nullopt;
        return Weekend().MusicName();
    }
    std::string Scenery() const override { return Weekend().Config_Weekend.eventBg; }

private:
    static const ActivitySystem_Weekend& Weekend() { return ActivitySystem_Weekend::Instance(); }
};

WeekendMap weekendMap;
[[maybe_unused]] const bool kRegistered = EventMap::Register(weekendMap);

} // namespace
