/*
 * Reads and writes a seed: its grids, its generators and several optional settings. SeedConfig
 * drives the parsing and hands the whole seed object to CollectRandomConfig, which picks out its
 * own two keys. The collection counts and the colour weights may come as a list or as an object
 * keyed by name, and are written as lists. Collection counts are held twice, by key in collNumConf
 * and as parsed units in confList, and AddUnit fills both together.
 */
#include "match3/model/config/seed_config.h"

#include "match3/model/config/config_reader.h"

namespace match3 {

void CollectRandomConfig::ParseJson(const Json& seed) {
    const Json& wanted = seed["collR"];
    if (wanted.IsArray()) {
        for (const Json& entry : wanted.Items()) {
            // Only the first member of a list entry is used, and an empty entry is skipped.
            if (const auto& members = MembersOf(entry); !members.IsEmpty()) {
                AddUnit(members.begin()->first, members.begin()->second);
            }
        }
    } else if (!wanted.IsNull()) {
        for (const auto& [key, count] : MembersOf(wanted)) {
            AddUnit(key, count);
        }
    }

    std::vector<int> numbers;
    ConfigReader(seed).Optional("presetCollR", numbers);
    // The flat list is read in pairs: [3, 5, 7] inserts (3, 5) and ignores the 7. Comparing i + 1
    // avoids subtracting from an unsigned size of 0.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        presetCollR.insert({numbers[i], numbers[i + 1]});
    }
}

// Splits a key into type and two spans: "ToyDuck_2_1" with count 3 becomes the unit ToyDuck, 2, 1,
// 3. Parts after the third are ignored, and a span that is no number becomes 0.
void CollectRandomConfig::AddUnit(const std::string& key, const Json& count) {
    const std::vector<std::string> parts = engine::Split(key, '_');
    // The part count is tested first, so a key that is too short never enters collNumConf.
    if (parts.size() < 3 || !collNumConf.TryAdd(key, ValueOf<int>(count))) {
        throw ConfigError("the collection key \"" + key + "\" is malformed or given twice");
    }
    confList.push_back({EnumByName<CollectionType>(parts[0]), engine::TryParseInt(parts[1]).value_or(0),
                        engine::TryParseInt(parts[2]).value_or(0), collNumConf.At(key)});
}

Json CollectRandomConfig::GetJsonData() const {
    Json list = Json::Array();
    for (const auto& [key, count] : collNumConf) {
        list.Add(Json::Object({{key, count}}));
    }
    return list;
}

InitUnmatchConfig::InitUnmatchConfig(const Json& json) {
    // Shared by both shapes, so a repeated colour is rejected in either instead of the later
    // weight silently winning.
    const auto add = [this](ElementColor color, const Json& weight) {
        if (!colorWeights.TryAdd(color, ValueOf<int>(weight))) {
            throw ConfigError(fmt::format("the colour {} is given twice", EnumName(color)));
        }
    };
    if (json.IsArray()) {
        for (const Json& entry : json.Items()) {
            const ConfigReader in(entry);
            add(ValueOf<ElementColor>(in.Required("color")), in.Required("weight"));
        }
    } else if (!json.IsNull()) {
        for (const auto& [name, weight] : MembersOf(json)) {
            add(EnumByName<ElementColor>(name), weight);
        }
    }
}

// Works as a toggle: a filled table is emptied, and an empty one gets seven entries of equal
// weight.
void InitUnmatchConfig::Add() {
    using enum ElementColor;
    if (!colorWeights.IsEmpty()) {
        colorWeights.Clear();
        return;
    }
    for (const ElementColor color : {Blue, Brown, Green, Yellow, Red, Purple, MagicMirror}) {
        colorWeights.Set(color, 1000);
    }
}

Json InitUnmatchConfig::GetJsonData() const {
    Json list = Json::Array();
    for (const auto& [color, weight] : colorWeights) {
        // Entries with a weight of 0 or less are not written, so they are absent after reading the
        // result back.
        if (weight > 0) {
            list.Add(Json::Object({{"color", color}, {"weight", weight}}));
        }
    }
    return list;
}

FishTargetFinderConfig::FishTargetFinderConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("priorityBasedOnRemainNum", priorityBasedOnRemainNum);
    in.Optional("forcedObstacleType", forcedObstacleType);
    in.Optional("forcedElementType", forcedElementType);
}

// Changes only its own three keys in the given object. A zero type removes its key, so that an
// earlier value does not linger there.
void FishTargetFinderConfig::UpdateJsonData(Json& object) const {
    const auto setUnlessZero = [&object](std::string_view key, int value) {
        if (value != 0) {
            object.Set(key, value);
        } else {
            object.Remove(key);
        }
    };
    object.Set("priorityBasedOnRemainNum", priorityBasedOnRemainNum);
    setUnlessZero("forcedObstacleType", ToInt(forcedObstacleType));
    setUnlessZero("forcedElementType", ToInt(forcedElementType));
}

Json FishTargetFinderConfig::GetJsonData() const {
    Json object;
    UpdateJsonData(object);
    return object;
}

SeedConfig::SeedConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("id", seedId);
    collR.ParseJson(json);
    in.Required("grids", grids);
    in.Optional("levelGenerator", levelGenerator);
    in.Optional("generators", generators);
    // Has to follow the read of levelGenerator, because each generator is given it here; in the
    // other order they would receive an unfilled one.
    for (GeneratorConfig& generator : generators) {
        generator.SetLevelColorWeight(levelGenerator);
    }
    in.Optional("fishTargetFinder", fishTargetFinder);
    in.Optional("itemGeneratorManager", itemGeneratorManager);
    in.Optional("initUnmatch", initUnmatchConf);
}

// Returns the first grid with this id, or null. The pointer refers into grids, so do not keep it
// across AddGridConfig, which may move the elements.
const GridConfig* SeedConfig::GetGridConfig(int id) const {
    const auto found = std::ranges::find(grids, id, &GridConfig::id);
    return found == grids.end() ? nullptr : &*found;
}

// Ids are not checked: a second grid with the same id is stored and listed, but GetGridConfig
// keeps finding the first.
void SeedConfig::AddGridConfig(GridConfig grid) {
    grids.push_back(std::move(grid));
}

std::vector<std::string> SeedConfig::GetGridList() const {
    std::vector<std::string> ids;
    for (const GridConfig& grid : grids) {
        ids.push_back(std::to_string(grid.id));
    }
    return ids;
}

Json SeedConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("id", seedId)
        .Always("grids", grids)
        .Always("generators", generators)
        .IfPresent("levelGenerator", levelGenerator)
        .Always("collR", collR)
        .IfPresent("fishTargetFinder", fishTargetFinder)
        .IfPresent("itemGeneratorManager", itemGeneratorManager)
        .IfPresent("initUnmatch", initUnmatchConf)
        .Done();
}

} // namespace match3
