/*
 * Moves the records of the classic generators between JSON and structs. The constructors set their
 * defaults first and then read the optional keys over them, while GetJsonData writes the same keys
 * back and leaves out some that would say nothing. One step remains after reading:
 * SetLevelColorWeight copies the seed's colour weights into the generator elements that have none
 * of their own, so it needs both the generator and the seed's weight record to be read already.
 */
#include "match3/model/config/generator_configs.h"

#include "match3/model/config/config_reader.h"

namespace match3 {

// A record that names no type ends up as None, not as the Jelly of a default-built one.
GenerateTypeConfig::GenerateTypeConfig(const Json& json) : type(ElementType::None) {
    const ConfigReader in(json);
    in.Optional("type", type);
    in.Optional("maxIn", maxIn);
}

void GenerateTypeConfig::UpdateJsonData(Json& object) const {
    object.Set("type", type).Set("maxIn", maxIn);
}

Json GenerateTypeConfig::GetJsonData() const {
    Json object;
    UpdateJsonData(object);
    return object;
}

LevelGenerateWeightConfig::LevelGenerateWeightConfig(const Json& json) : LevelGenerateWeightConfig() {
    const ConfigReader in(json);
    in.Optional("colorWeight", levelColorWeight);
    // A short list is filled up with zeros and a long one cut, so there is one weight per colour
    // whatever the file holds.
    levelColorWeight.resize(kColorWeightCount);
    in.Optional("dropController", genTypeConfs);
}

void LevelGenerateWeightConfig::Init(bool reset) {
    if (reset) {
        levelColorWeight.clear();
        genTypeConfs.clear();
    }
    levelColorWeight.resize(kColorWeightCount);
}

Json LevelGenerateWeightConfig::GetJsonData() const {
    return ConfigWriter().Always("colorWeight", levelColorWeight).Always("dropController", genTypeConfs).Done();
}

// These initialisers replace the header's defaults: an entry read without a weight weighs 0.
GeneratorElementConfig::GeneratorElementConfig(const Json& json) : weight(0), colorWeights() {
    const ConfigReader in(json);
    in.Required("type", type);
    in.Optional("subType", subType);
    in.Optional("weight", weight);
    in.Optional("useCustom", useCustom);
    in.Optional("colorWeight", colorWeights);
}

Json GeneratorElementConfig::GetJsonData() const {
    // Own weights that are all zero count as none: the element is written with useCustom false and
    // takes the seed's colours when it is loaded again.
    const bool hasOwnColors = useCustom && std::ranges::any_of(colorWeights, [](int each) { return each != 0; });
    return ConfigWriter()
        .Always("type", type)
        .IfPositive("subType", subType)
        .Always("weight", weight)
        .Always("useCustom", hasOwnColors)
        .When(hasOwnColors, "colorWeight", colorWeights)
        .Done();
}

GeneratorConfig::GeneratorConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("id", generatorId);
    in.Optional("elements", elements);
    in.Optional("loopRound", loopRound);
    in.Optional("loopStart", loopStart);
    in.Optional("isGift", isGift);
}

void GeneratorConfig::SetLevelColorWeight(const std::optional<LevelGenerateWeightConfig>& levelGenerator) {
    if (!elements) {
        return;
    }
    for (GeneratorElementConfig& element : *elements) {
        if (element.useCustom) {
            continue;
        }
        // Checked inside the loop, so a seed without the record is accepted as long as each
        // element brings its own colours.
        if (!levelGenerator) {
            throw ConfigError(fmt::format("generator {} needs the colours of a \"levelGenerator\"", generatorId));
        }
        element.colorWeights = levelGenerator->levelColorWeight;
    }
}

Json GeneratorConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("id", generatorId)
        .IfPresent("elements", elements)
        .IfPositive("loopRound", loopRound)
        .When(loopRound > 0, "loopStart", loopStart)
        .IfTrue("isGift", isGift)
        .Done();
}

} // namespace match3
