#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class SpawnBehaviorDefinition;

enum class DiscoveryItemStateID { NONE, Undiscovered, JustDiscoveredAndUnlockable, Discovered };

// One kind of board object, as its table row defines it.
class MatchObjectDefinition {
public:
    virtual ~MatchObjectDefinition() = default;

    static inline UberDictionary<std::string, Shared<MatchObjectDefinition>> Definitions{"Definitions"};
    // From `Code` to `PrefabName`.
    static inline engine::OrderedMap<int, std::string> ObjCodeDict;
    // The kinds whose tap arrow has been dismissed.
    static inline std::vector<std::string> TapArrow_EverTappedList;

    std::string PrefabName;
    int Code = 0;
    DiscoveryItemStateID m_discoveryState = DiscoveryItemStateID::Undiscovered;
    bool EverTapped = false;
    Shared<SpawnBehaviorDefinition> SpawnDefinition;
};
