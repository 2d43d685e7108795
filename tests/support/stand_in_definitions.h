#pragma once

#include "data/definitions/match_object_definition.h"

#include <ranges>
#include <string>
#include <utility>
#include <vector>

// Definitions of objects that a test makes, each standing in for any of its name, such as one of a game that an earlier
// test in this process left up, until this goes: the game's own come back then for the tests that follow.
class StandInDefinitions {
public:
    StandInDefinitions() = default;
    ~StandInDefinitions() {
        for (const auto& [name, definition] : m_replaced | std::views::reverse) {
            if (definition)
                MatchObjectDefinition::Definitions.Set(name, definition);
            else
                MatchObjectDefinition::Definitions.Remove(name);
        }
    }
    StandInDefinitions(const StandInDefinitions&) = delete;
    StandInDefinitions& operator=(const StandInDefinitions&) = delete;

    // A bare definition of that name, to be filled in.
    Shared<MatchObjectDefinition> Add(const std::string& name) {
        const auto definition = MakeShared<MatchObjectDefinition>();
        definition->PrefabName = name;
        m_replaced.emplace_back(name, MatchObjectDefinition::Definitions[name]);
        MatchObjectDefinition::Definitions.Add(name, definition);
        return definition;
    }

private:
    std::vector<std::pair<std::string, Shared<MatchObjectDefinition>>> m_replaced;
};
