/*
 * Builds the merge families while definitions are loaded, and answers questions about neighbours
 * and discovery afterwards. Each family lies in a fixed array under its chain key, with a
 * definition of position 1 in slot 0.
 */
#include "data/definitions/discovery_chain.h"

#include "data/definitions/match_object_definition.h"

Shared<DiscoveryChain> DiscoveryChain::AddToChain(const Member& definition) {
    if (definition->ChainLocID().empty())
        return nullptr;
    // A reference into the map, so that filling it below also registers the new chain.
    Shared<DiscoveryChain>& chain = DiscoveryChains.GetOrAdd(definition->ChainLocID());
    if (!chain)
        chain = MakeShared<DiscoveryChain>();
    chain->Add(definition);
    return chain;
}

void DiscoveryChain::Add(const Member& definition) {
    const int position = definition->ChainPosition;
    // Positions 1 to 18 fit. The first definition to claim a position keeps it, and a rejected one
    // does not raise ChainSize.
    if (position < 1 || position > k_MAX_CHAIN_PLANNED_FOR || Chain[position - 1])
        return;
    Chain[position - 1] = definition;
    ++ChainSize;
}

DiscoveryChain::Member DiscoveryChain::At(int slot) const {
    return slot >= 0 && slot < ChainSize ? Chain[slot] : nullptr;
}

DiscoveryChain::Member DiscoveryChain::GetChainSiblingAtIndex(const Member& definition, int chainOrder1Based) {
    const Shared<DiscoveryChain> chain = definition ? DiscoveryChains[definition->ChainLocID()] : nullptr;
    return chain ? chain->At(chainOrder1Based - 1) : nullptr;
}

DiscoveryChain::Member DiscoveryChain::GetNextAfter(const Member& definition) const {
    // The position counts from 1 and slots from 0, so a definition's own position is already the
    // slot of its successor: position 3 sits in slot 2, and slot 3 holds position 4.
    return definition ? At(definition->ChainPosition) : nullptr;
}

bool DiscoveryChain::IsDiscoveredBreed(std::string_view chainLocKey) {
    const Shared<DiscoveryChain> chain = DiscoveryChains[chainLocKey];
    if (!chain)
        return false;
    // The walk stops at the first slot that gives null.
    for (int slot = 0; const Member member = chain->At(slot); ++slot) {
        const DiscoveryItemStateID state = member->DiscoveryState();
        if (state == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
            return true;
        if (state == DiscoveryItemStateID::Discovered && !member->IsEgg)
            return true;
    }
    return false;
}
