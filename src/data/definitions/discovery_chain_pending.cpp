/*
 * Defines the members of discovery_chain.cpp a second time, so only one of the two files can be
 * linked into a program. Each passes a text to engine::Pending, and those with a result return
 * null or false; DiscoveryChains stays untouched.
 */
#include "data/definitions/discovery_chain.h"

#include "engine/core/pending.h"

Shared<DiscoveryChain> DiscoveryChain::AddToChain(const Member&) {
    engine::Pending("data: definitions and loot");
    return {};
}

void DiscoveryChain::Add(const Member&) {
    engine::Pending("data: definitions and loot");
}

auto DiscoveryChain::GetChainSiblingAtIndex(const Member&, int) -> Member {
    engine::Pending("data: definitions and loot");
    return {};
}

auto DiscoveryChain::GetNextAfter(const Member&) const -> Member {
    engine::Pending("data: definitions and loot");
    return {};
}

bool DiscoveryChain::IsDiscoveredBreed(std::string_view) {
    engine::Pending("data: definitions and loot");
    return {};
}

auto DiscoveryChain::At(int) const -> Member {
    engine::Pending("data: definitions and loot");
    return {};
}
