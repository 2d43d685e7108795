#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <array>
#include <string>

class MatchObjectDefinition;

// A family of objects that merge into one another: the definitions that share a chain key, in their order.
class DiscoveryChain : public engine::SharedObject {
public:
    using Member = Shared<MatchObjectDefinition>;

    static constexpr int k_MAX_CHAIN_PLANNED_FOR = 18;
    static inline UberDictionary<std::string, Shared<DiscoveryChain>> DiscoveryChains{"Discovery Chains"};

    // Gives the chain, also when the definition found no place in it; null when it names none.
    static Shared<DiscoveryChain> AddToChain(const Member& definition);
    void Add(const Member& definition);

    // These give null where the chain ends or has a gap.
    static Member GetChainSiblingAtIndex(const Member& definition, int chainOrder1Based);
    Member GetNextAfter(const Member& definition) const;
    // An egg alone does not discover its breed.
    static bool IsDiscoveredBreed(std::string_view chainLocKey);

    std::array<Member, k_MAX_CHAIN_PLANNED_FOR> Chain;
    int ChainSize = 0; // the slots that are filled

private:
    Member At(int slot) const;
};
