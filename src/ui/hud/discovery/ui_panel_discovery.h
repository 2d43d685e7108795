#pragma once

#include "engine/prelude.h"

class DrawnObject;

class MatchObjectDefinition;

// The book of the objects that the player has discovered.
class UIPanel_Discovery : public Component {
public:
    static void TryItemDiscovered(const Ref<DrawnObject>& obj);
    // Takes only definitions that belong to a chain.
    static void AddToNewDiscoveryList(const Shared<MatchObjectDefinition>& def);

    // Discovered but not claimed yet, in the order of discovery.
    static inline std::vector<Shared<MatchObjectDefinition>> NewDiscoveryList;
};
