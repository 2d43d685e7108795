#pragma once

#include <vector>

#include "match3/model/config/layer_configs.h"

namespace match3 {

// The description of an element that a generator may make. Equal descriptions share one object, so they are compared
// by identity. One that is not spawnable is a wildcard, such as a jelly of any colour.
class ElementPrototype {
public:
    ElementPrototype(ElementType type, ElementColor color, int subType, int hp);
    static Shared<ElementPrototype> Create(ElementType type, ElementColor color, int subType, int hp);

    const ElementType Type;
    const ElementColor Color;
    const int SubType;
    const int Hp;
    const bool IsNotSpawnable;
    // The wildcard whose counts this one also feeds.
    Shared<ElementPrototype> CountedEp;

    bool ShallowMatches(ElementType type, ElementColor color, int subType) const;
    bool DeepMatches(ElementType type, ElementColor color, int subType, int hp) const;
    std::string ToString() const;
};

using PrototypeList = std::vector<Shared<ElementPrototype>>;

// Hands out a level's prototypes and knows what its wildcards stand for.
class ElementPrototypeHelper {
public:
    PrototypeList SharedPrototypes;

    Shared<ElementPrototype> GetSharedPrototype(const ElementConfig& conf);
    Shared<ElementPrototype> GetSharedPrototype(ElementType type, ElementColor color, int subType, int hp);

    // Expands the wildcards over the level's colours. Runs once, after all generators are built.
    void InitAllSpecialTypes(const std::vector<ElementColor>& colors);
    // Null for a prototype that is no wildcard.
    const PrototypeList* GetSpawnablePrototypes(const Shared<ElementPrototype>& wildcard) const;
    // The prototype itself, or for a wildcard a random one of its expansions; empty when there is none.
    Shared<ElementPrototype> Expand(const Shared<ElementPrototype>& prototype) const;

private:
    void RegisterNonspawnableEP(const Shared<ElementPrototype>& wildcard) { m_nonSpawnableTypes.TryAdd(wildcard, {}); }

    engine::OrderedMap<Shared<ElementPrototype>, PrototypeList> m_nonSpawnableTypes;
};

} // namespace match3
