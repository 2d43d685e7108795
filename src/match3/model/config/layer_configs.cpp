/*
 * Converts the records of pieces, obstacles, nozzles, goals and the like between level JSON and
 * plain fields. A key read with Required must be present, while Optional leaves the field at the
 * value it already holds, so a default has to be set before the call. ConfigWriter lets elements
 * and goals leave out some values that equal a default. Two rules cut across the records: a square
 * bomb may become a plane while its element is built, and goals are accepted in two layouts.
 */
#include "match3/model/config/layer_configs.h"

#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"

namespace match3 {
namespace {

// The same subType number can mean something else for another type, so both fields have to match.
bool IsSquareBomb(const ElementConfig& element) {
    return element.type == ElementType::Bomb && element.subType == ToInt(BombType::Square);
}

// The flag is read while an element is being built, so existing records keep their subtype if it
// changes later. Only subType is replaced; hp stays as it was.
void ReplaceSquareBomb(ElementConfig& element) {
    if (IsSquareBomb(element) && GameConfig::UsePlaneReplaceSquareBomb) {
        element.subType = ToInt(BombType::Plane);
    }
}

// The goal's kind follows from which key is present, and "weight" gives the amount. For example,
// {"weight": 12, "obstacle": {"type": 3}} becomes type Obstacle, subType 3, num 12.
TargetConfig ParseOlderTarget(const ConfigReader& in) {
    static constexpr std::pair<std::string_view, ItemType> kLayers[] = {
        {"addition", ItemType::Addition}, {"obstacle", ItemType::Obstacle}, {"collection", ItemType::Collection}};

    TargetConfig target;
    in.Optional("weight", target.num);
    if (in.Has("element")) {
        const ConfigReader element(in.Required("element"));
        bool bubble = false;
        element.Optional("bubble", bubble);
        // A bubble is flagged on an element but counts as an obstacle goal. Returning here means
        // that the element's own "type" and "color" are not required.
        if (bubble) {
            return {ItemType::Obstacle, ToInt(ObstacleType::Bubble), target.num};
        }
        target.type = ItemType::Element;
        element.Required("type", target.subType);
        element.Required("color", target.color);
        return target;
    }
    // The first key present wins, in the order of kLayers: a record with both "addition" and
    // "collection" becomes an addition goal.
    for (const auto& [key, type] : kLayers) {
        if (in.Has(key)) {
            target.type = type;
            ConfigReader(in.Required(key)).Required("type", target.subType);
            return target;
        }
    }
    // Only the presence of "Jam" matters; its value is not read. Without a known key the goal has
    // type None but keeps its num.
    target.type = in.Has("Jam") ? ItemType::Jam : ItemType::None;
    return target;
}

// The colour is part of the name for jellies, gifts and fly mobs only: colour number 3 gives
// "brick3", "Gift_3" and "FlyMob3". The default case uses the enum's name, so renaming such an
// enumerator also changes its icon.
std::string ElementIcon(ElementType type, ElementColor color) {
    switch (type) {
    case ElementType::Jelly: return fmt::format("brick{}", ToInt(color));
    case ElementType::CupCake: return "Cake";
    case ElementType::MarkedJelly: return "brick_marked";
    case ElementType::Gift: return fmt::format("Gift_{}", ToInt(color));
    case ElementType::FlyMob: return fmt::format("FlyMob{}", ToInt(color));
    default: return EnumName(type);
    }
}

std::string CollectionIcon(CollectionType type) {
    return type == CollectionType::Mice ? "Mice" : type == CollectionType::Antique ? "Antique" : "Toy";
}

} // namespace

ElementConfig::ElementConfig(const Json& json) {
    const ConfigReader in(json);
    in.Required("type", type);
    in.Optional("subType", subType);
    in.Optional("color", color);
    // Needs type and subType, and must precede the read of "hp": a square bomb without that key
    // gets 2, any other piece 1, and a given value overrides either.
    hp = IsSquareBomb(*this) ? 2 : 1;
    in.Optional("hp", hp);
    in.Optional("rowSpan", rowSpan);
    in.Optional("colSpan", colSpan);
    in.Optional("targetColor", targetColor);
    in.Optional("targetNum", targetNum);
    in.Optional("colorGroupId", colorGroupId);
    in.Optional("direction", direction);
    // Comes last so that the default hp is judged by the subtype in the JSON. A square bomb
    // without "hp" thus becomes a plane with hp 2; replacing it earlier would give 1.
    ReplaceSquareBomb(*this);
}

ElementConfig::ElementConfig(ElementType type, ElementColor color, int hp, int subType)
    : type(type), subType(subType), color(color), hp(hp) {
    ReplaceSquareBomb(*this);
}

// The hp is chosen from bombType before the delegated constructor can replace it, so Square yields
// hp 2 even if the piece ends up as a plane.
ElementConfig::ElementConfig(BombType bombType, ElementColor color)
    : ElementConfig(ElementType::Bomb, color, bombType == BombType::Square ? 2 : 1, ToInt(bombType)) {}

// Compares the kind of piece, not its state: two red jellies of one subtype match even with hp 1
// and hp 3.
bool ElementConfig::IsSameType(const ElementConfig& other) const {
    return type == other.type && subType == other.subType && color == other.color;
}

std::string ElementConfig::GetResource() const {
    if (type != ElementType::Jelly) {
        return {};
    }
    // A jelly without a colour borrows the picture of colour number 1.
    return fmt::format("jelly{}", color == ElementColor::None ? 1 : ToInt(color));
}

// targetNum is written only along with a target colour, and colorGroupId only for jellies of
// subtype 1; for other pieces these values are dropped.
Json ElementConfig::GetJsonData() const {
    const bool hasTarget = targetColor != ElementColor::None;
    return ConfigWriter()
        .Always("type", type)
        .Always("color", color)
        .IfPositive("subType", subType)
        .When(hp > 1, "hp", hp)
        .When(rowSpan > 1, "rowSpan", rowSpan)
        .When(colSpan > 1, "colSpan", colSpan)
        .When(hasTarget, "targetColor", targetColor)
        .When(hasTarget, "targetNum", targetNum)
        .When(type == ElementType::Jelly && subType == 1, "colorGroupId", colorGroupId)
        .When(direction != Direction::None, "direction", direction)
        .Done();
}

// Starts hp at 1 instead of the member default 0, so an addition read without "hp" differs from a
// default-constructed one.
AdditionConfig::AdditionConfig(const Json& json) : hp(1) {
    const ConfigReader in(json);
    in.Required("type", type);
    in.Optional("hp", hp);
    in.Optional("rowSpan", rowSpan);
    in.Optional("colSpan", colSpan);
}

Json AdditionConfig::GetJsonData() const {
    return Json::Object({{"type", type}, {"hp", hp}});
}

// As with additions, a missing "hp" yields 1, not the 0 of an empty record.
ObstacleConfig::ObstacleConfig(const Json& json) : hp(1) {
    const ConfigReader in(json);
    in.Required("type", type);
    in.Optional("hp", hp);
    in.Optional("color", color);
}

Json ObstacleConfig::GetJsonData() const {
    return Json::Object({{"type", type}, {"hp", hp}, {"color", color}});
}

ConveyorConfig::ConveyorConfig(const Json& json) {
    const ConfigReader in(json);
    in.Required("outDirection", outDirection);
    in.Required("inDirection", inDirection);
    in.Optional("teleInId", teleInId);
    in.Optional("teleOutId", teleOutId);
}

Json ConveyorConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("outDirection", outDirection)
        .Always("inDirection", inDirection)
        .Always("teleInId", teleInId)
        .Always("teleOutId", teleOutId)
        .Done();
}

RoadNodeConfig::RoadNodeConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("entrySide", entrySide);
    in.Optional("exitSide", exitSide);
}

Json RoadNodeConfig::GetJsonData() const {
    return Json::Object({{"exitSide", exitSide}, {"entrySide", entrySide}});
}

CurtainConfig::CurtainConfig(const Json& json) {
    ConfigReader(json).Required("isOpen", isOpen);
}

Json CurtainConfig::GetJsonData() const {
    return Json::Object({{"isOpen", isOpen}});
}

DyeRugConfig::DyeRugConfig(const Json& json) {
    // A bare value is taken as the colour itself, while an object must contain "color".
    ReadValue(json.IsObject() ? ConfigReader(json).Required("color") : json, color);
}

Json DyeRugConfig::GetJsonData() const {
    return Json::Object({{"color", color}});
}

NozzleConfig::NozzleConfig(const Json& json) {
    const ConfigReader in(json);
    int code = 0;
    in.Optional("position", code);
    // The position is stored as a number and needs converting. A missing key is converted too, as
    // 0, which replaces the member default.
    position = DirectionUtil::IntToDir(code);
    in.Optional("direction", direction);
    // Decided by the keys rather than their values, so a nozzle whose position code is 0 still
    // counts as present.
    notNull = in.Has("position") || in.Has("direction");
}

Json NozzleConfig::GetJsonData() const {
    return Json::Object({{"position", position}, {"direction", direction}});
}

OutBubbleNozzleConfig::OutBubbleNozzleConfig(int row, int col, Direction direction)
    : OutBubbleNozzleConfig(row, col, DirectionUtil::DirToV2(direction)) {}

OutBubbleNozzleConfig::OutBubbleNozzleConfig(const Json& json) {
    const ConfigReader in(json);
    in.Required("row", row);
    in.Required("col", col);
    in.Required("direction", direction);
}

Json OutBubbleNozzleConfig::GetJsonData() const {
    return ConfigWriter().Always("row", row).Always("col", col).Always("direction", direction).Done();
}

BorderConfig::BorderConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("isSteady", isSteady);
    in.Optional("hp", hp);
}

Json BorderConfig::GetJsonData() const {
    return Json::Object({{"isSteady", isSteady}, {"hp", hp}});
}

// The zeros are placeholders for the shared constructor; row and col are then required, so a
// missing anchor fails instead of staying at 0.
CollectionConfig::CollectionConfig(const Json& json) : CollectionConfig(json, 0, 0) {
    const ConfigReader in(json);
    in.Required("row", row);
    in.Required("col", col);
}

// Does not look at "row" or "col" in the JSON: the anchor passed in stands.
CollectionConfig::CollectionConfig(const Json& json, int row, int col) : row(row), col(col) {
    const ConfigReader in(json);
    in.Required("type", type);
    in.Required("direction", dir);
    in.Required("rowSpan", rowSpan);
    in.Required("colSpan", colSpan);
    in.Optional("occurrence", occurrence);
}

// Sorting the spans makes the key independent of orientation, so 1 by 2 and 2 by 1 share one key.
std::string CollectionConfig::GetKeyByTypeAndSpan(CollectionType type, int rowSpan, int colSpan) {
    return fmt::format("{}_{}_{}", EnumName(type), std::max(rowSpan, colSpan), std::min(rowSpan, colSpan));
}

std::string CollectionConfig::GetKeyByTypeAndSpan(const CollectionConfig& record) {
    return GetKeyByTypeAndSpan(record.type, record.rowSpan, record.colSpan);
}

Json CollectionConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("type", type)
        .Always("direction", dir)
        .Always("row", row)
        .Always("col", col)
        .Always("rowSpan", rowSpan)
        .Always("colSpan", colSpan)
        .Always("occurrence", occurrence)
        .Done();
}

TargetConfig TargetConfig::Parse(const Json& json) {
    const ConfigReader in(json);
    // The older layout keeps its "type" inside a nested object, so one at the top level marks the
    // current layout.
    if (!in.Has("type")) {
        return ParseOlderTarget(in);
    }
    TargetConfig target;
    in.Required("type", target.type);
    in.Optional("subType", target.subType);
    in.Optional("color", target.color);
    in.Optional("num", target.num);
    return target;
}

// The number in subType has meaning only together with type, which selects the enum to cast it to.
// Jam needs no subtype, and None gives an empty name.
std::string TargetConfig::GetResourceURL() const {
    switch (type) {
    case ItemType::Collection: return CollectionIcon(static_cast<CollectionType>(subType));
    case ItemType::Addition: return EnumName(static_cast<AdditionType>(subType));
    case ItemType::Element: return ElementIcon(static_cast<ElementType>(subType), color);
    case ItemType::Obstacle: return EnumName(static_cast<ObstacleType>(subType));
    case ItemType::Jam: return "Jam";
    default: return {};
    }
}

// A num of 0 is left out, and Parse then falls back to the same 0.
Json TargetConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("type", type)
        .Always("subType", subType)
        .Always("color", color)
        .IfPositive("num", num)
        .Done();
}

} // namespace match3
