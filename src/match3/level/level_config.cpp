/*
 * Turns one level's JSON entry into a LevelConfig and writes it back as text. Reading goes through
 * ConfigReader and leaves the seeds to SetSeeds, since they may also arrive later from elsewhere.
 * Writing makes one of two shapes, a level list's entry or a seed file's. Targets of type None are
 * dropped on both ways.
 */
#include "match3/level/level_config.h"

#include "core/formats/custom_json.h"
#include "match3/model/config/config_reader.h"

namespace match3 {
namespace {

template <class Enum>
std::vector<Enum> ReadNames(const ConfigReader& in, std::string_view key) {
    std::vector<std::string> names;
    in.Optional(key, names);
    std::vector<Enum> values;
    std::ranges::transform(names, std::back_inserter(values), EnumByName<Enum>);
    return values;
}

std::vector<TargetConfig> WithoutBlanks(std::vector<TargetConfig> targets) {
    std::erase_if(targets, [](const TargetConfig& target) { return target.type == ItemType::None; });
    return targets;
}

} // namespace

LevelConfig::LevelConfig(const Json& json) : starScores{1000, 3000, 7000} {
    const ConfigReader in(json);
    in.Required("id", id);
    in.Required("moves", moves);
    in.Optional("diff", DiffConf);
    in.Optional("starScores", starScores);
    in.Optional("starLevel", starLevel);
    in.Required("targets", targets);
    targets = WithoutBlanks(targets);
    in.Optional("items", items);
    propInLvList = ReadNames<PropsType>(in, "props");
    startPropList = ReadNames<StartPropType>(in, "startProps");
    // A null here takes away the empty list that the member starts with, so the record then holds
    // no seeds at all.
    SetSeeds(json["seeds"]);
    in.Optional("isShowDirection", isShowDirection);
    in.Optional("keepBombsToNextBoard", keepBombsToNextBoard);
}

void LevelConfig::SetSeeds(const Json& list) {
    // The whole list is parsed before the assignment, so a throw leaves the old seeds in place.
    seeds = SeedsOf(list);
}

std::optional<std::vector<SeedConfig>> LevelConfig::SeedsOf(const Json& list) {
    if (list.IsNull()) {
        return std::nullopt;
    }
    return ValueOf<std::vector<SeedConfig>>(list);
}

const SeedConfig* LevelConfig::GetSeedConfigById(int seedId) const {
    if (!seeds) {
        return nullptr;
    }
    const auto found = std::ranges::find(*seeds, seedId, &SeedConfig::seedId);
    // The pointer leads into the seeds vector itself, so replacing the seeds makes it dangle.
    return found == seeds->end() ? nullptr : &*found;
}

std::string LevelConfig::GetJsonData(bool isWriteSeeds) const {
    ConfigWriter out;
    // With seeds, the moves, starLevel and targets are left out, while id, starScores and items
    // stay. The last flag is written just when false, because the member defaults to true.
    out.Always("id", id)
        .When(!isWriteSeeds && moves > 0, "moves", moves)
        .IfAny("diff", DiffConf)
        .Always("starScores", starScores)
        .When(!isWriteSeeds && !starLevel.empty(), "starLevel", starLevel)
        .When(!isWriteSeeds, "targets", WithoutBlanks(targets))
        .Always("items", items)
        .IfTrue("isShowDirection", isShowDirection)
        .When(!keepBombsToNextBoard, "keepBombsToNextBoard", false);
    if (isWriteSeeds) {
        out.IfPresent("seeds", seeds);
    }
    // The game's own writer escapes what is not ASCII.
    return CustomJSON::Deserialize(out.Done().Dump()).ToString();
}

} // namespace match3
