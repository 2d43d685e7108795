#include "game/levels/event_map.h"

namespace {

class NoEventMap final : public EventMap {
public:
    bool IsPlayingOn(const std::string&) const override { return false; }
    engine::OrderedMap<std::string, std::string> TiledReplace() const override { return {}; }
    void CreateFogAreaGoal(const FogMap&) override {}
    std::string FogAreaSign() const override { return {}; }
    std::optional<std::string> Music() const override { return std::nullopt; }
    std::string Scenery() const override { return {}; }

    bool IsPlaying() const override { return false; }
    int CurrentEnergy() const override { return 0; }
    void AddEnergy(int) override {}
    bool CanCostEnergyOrTip() override { return true; }
    bool CostEnergy() override { return false; }
    void TryAddWeekendPoint(const Ref<DrawnObject>&, CategoryID) override {}
    void TryAddWeekendPointAsCurrency(const Ref<DrawnObject>&) override {}
    void TapGoldFog(const Ref<Component_FogArea>&) override {}
    Task<> OpenWeekend1Letter(std::string) override { return {}; }
    std::string RechargePanelName() const override { return {}; }
};

EventMap*& Registered() {
    // Made at the first call, so a registration made while other statics are still being set up
    // finds it ready.
    static EventMap* map = nullptr;
    return map;
}

} // namespace

EventMap& EventMap::Current() {
    static NoEventMap none;
    EventMap* map = Registered();
    return map ? *map : none;
}

bool EventMap::Register(EventMap& map) {
    // The pointer does not own the map, which has to outlive its use; a later registration
    // replaces an earlier one.
    Registered() = &map;
    return true;
}
