// The weekend's map, as the garden plays on it.

#include "events/weekend/activity_system_weekend.h"
#include "game/levels/event_map.h"
#include "platform/storage/save_utils.h"

#include <utility>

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

    bool IsPlaying() const override { return Weekend().IsPlaying(); }
    int CurrentEnergy() const override { return Weekend().CurrentEnergy(); }
    void AddEnergy(int count) override { Active().AddEnergy(count); }
    bool CanCostEnergyOrTip() override { return Active().CanCostEnergyOrTip(); }
    // What a tap on the map costs and earns is stored with the map's board, whose taps it pays for: at once, a kill
    // that took back the tap kept the energy spent and the points earned, and the tap made again paid and counted
    // twice.
    bool CostEnergy() override {
        const SaveUtils::WithNextSave kept;
        return Active().CostEnergy();
    }
    void TryAddWeekendPoint(const Ref<DrawnObject>& drawnObject, CategoryID categoryID) override {
        const SaveUtils::WithNextSave kept;
        Active().TryAddWeekendPoint(drawnObject, categoryID);
    }
    void TryAddWeekendPointAsCurrency(const Ref<DrawnObject>& drawnObject) override {
        const SaveUtils::WithNextSave kept;
        Active().TryAddWeekendPointAsCurrency(drawnObject);
    }
    void TapGoldFog(const Ref<Component_FogArea>& fogArea) override { Active().TapGoldFog(fogArea); }
    Task<> OpenWeekend1Letter(std::string prefabName) override {
        return Active().OpenWeekend1Letter(std::move(prefabName));
    }
    std::string RechargePanelName() const override { return Weekend().RechargePanelName(); }

private:
    static const ActivitySystem_Weekend& Weekend() { return ActivitySystem_Weekend::Instance(); }
    static ActivitySystem_Weekend& Active() { return ActivitySystem_Weekend::Instance(); }
};

WeekendMap weekendMap;
[[maybe_unused]] const bool kRegistered = EventMap::Register(weekendMap);

} // namespace
