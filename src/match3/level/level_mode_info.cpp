/*
 * Builds up the list of modes that a level's goals call for and answers queries on it. Order
 * matters: the mode added first is the one reported as the level's own, so the sequence in which
 * goals are handed in can change the result.
 */
#include "match3/level/level_mode_info.h"

#include "match3/model/target_model.h"

namespace match3 {

void LevelModeInfo::AddType(LevelModeType type) {
    engine::AddUnique(m_modeTypes, type);
}

void LevelModeInfo::AddTypesFor(const TargetModel& goal) {
    // The key needs the item type as well as the subtype, since subtypes come from separate enums
    // whose numbers can coincide.
    static const std::map<std::pair<ItemType, int>, LevelModeType> kOwnModes = {
        {{ItemType::Collection, ToInt(CollectionType::Mice)}, LevelModeType::FindMice},
        {{ItemType::Collection, ToInt(CollectionType::Antique)}, LevelModeType::FindAntique},
        {{ItemType::Collection, ToInt(CollectionType::ToyUnicorn)}, LevelModeType::FindEnvelope},
        {{ItemType::Addition, ToInt(AdditionType::RedCarpet)}, LevelModeType::RedCarpet},
        {{ItemType::Element, ToInt(ElementType::MusicNote)}, LevelModeType::ExitMusicNote},
        {{ItemType::Element, ToInt(ElementType::Door)}, LevelModeType::DoorAndKey},
        {{ItemType::Element, ToInt(ElementType::CuckooClock)}, LevelModeType::CollectCuckooClock},
        {{ItemType::Element, ToInt(ElementType::TrainCarriage)}, LevelModeType::ToyTrain},
    };
    const auto own = kOwnModes.find({goal.Type, goal.SubType});
    const bool hasOwn = own != kOwnModes.end();
    // An addition goal always counts as collecting, so RedCarpet adds CollectItems first and then
    // its own mode. An element goal collects only when the table lacks it: Door adds DoorAndKey
    // alone. A collection goal outside the table adds nothing.
    if (goal.Type == ItemType::Addition || (goal.Type == ItemType::Element && !hasOwn)) {
        AddType(LevelModeType::CollectItems);
    }
    if (hasOwn) {
        AddType(own->second);
    }
}

bool LevelModeInfo::HasType(LevelModeType type) const {
    return engine::Contains(m_modeTypes, type);
}

bool LevelModeInfo::HasTypes(const std::vector<LevelModeType>& types) const {
    // An empty list of types gives true.
    return std::ranges::all_of(types, [this](LevelModeType type) { return HasType(type); });
}

LevelModeType LevelModeInfo::GetLevelModeType() const {
    // With no modes added, the level counts as a collecting one, though HasType(CollectItems) is
    // still false.
    return m_modeTypes.empty() ? LevelModeType::CollectItems : m_modeTypes.front();
}

std::string LevelModeInfo::ToString() const {
    std::string text = "LevelMode: ";
    for (const LevelModeType type : m_modeTypes) {
        text += EnumName(type) + " ; ";
    }
    return text;
}

} // namespace match3
