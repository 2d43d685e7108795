#pragma once

#include "engine/values/ordered_map.h"

#include <optional>
#include <string>

class FogMap;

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
};
