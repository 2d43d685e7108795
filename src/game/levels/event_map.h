#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"

#include <optional>
#include <string>

class Component_FogArea;
class DrawnObject;
class FogMap;
enum class CategoryID;

// The map of a live event, on which the garden plays while the event runs there. The event that brings one registers
// it from its own folder; the board, the fog, the level and the level hub ask it what makes the map its own. Without
// one, no level is an event's map.
class EventMap {
public:
    virtual ~EventMap() = default;

    // The event's map, or one on which no event plays.
    static EventMap& Current();
    // The event that brings a map sets it as the program starts.
    static bool Register(EventMap& map);

    // Whether the event is playing on that level now.
    virtual bool IsPlayingOn(const std::string& levelID) const = 0;
    // The tiles that stand in for the garden's own on its map, by name.
    virtual engine::OrderedMap<std::string, std::string> TiledReplace() const = 0;
    // Lays its goals over the fog of its map, once the fog is in place.
    virtual void CreateFogAreaGoal(const FogMap& fogMap) = 0;
    // The template of the sign over each fog area of its map.
    virtual std::string FogAreaSign() const = 0;
    // What plays on its map; none while the event does not run.
    virtual std::optional<std::string> Music() const = 0;
    // The pooled scenery of its map.
    virtual std::string Scenery() const = 0;

    // --- What the taps on its map ask of the event ---

    // Whether the event runs for the player now.
    virtual bool IsPlaying() const = 0;
    virtual int CurrentEnergy() const = 0;
    virtual void AddEnergy(int count) = 0;
    // Whether there is energy for a tap; without it, says so and offers more.
    virtual bool CanCostEnergyOrTip() = 0;
    virtual bool CostEnergy() = 0;
    // The event's points for an object of that category, tapped on its map.
    virtual void TryAddWeekendPoint(const Ref<DrawnObject>& drawnObject, CategoryID categoryID) = 0;
    // The event's points carried by the object itself, once it has flown to the event's button.
    virtual void TryAddWeekendPointAsCurrency(const Ref<DrawnObject>& drawnObject) = 0;
    // A premium fog area of its map, tapped.
    virtual void TapGoldFog(const Ref<Component_FogArea>& fogArea) = 0;
    // The letter that a photo of its map opens.
    virtual Task<> OpenWeekend1Letter(std::string prefabName) = 0;
    // The panel that offers to recharge an object of its map; none without one.
    virtual std::string RechargePanelName() const = 0;
};
