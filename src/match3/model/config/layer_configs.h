#pragma once

#include <string>

#include "core/wq/direction.h"
#include "engine/prelude.h"
#include "engine/values/json.h"
#include "match3/model/types.h"

// The records of what lies in, on and between the cells of a level file (docs/match3-levels.md). Each is read by its
// constructor, which throws ConfigError, and written by GetJsonData.
namespace match3 {

using engine::Json;

// A piece. Every constructor turns a square bomb into a plane while GameConfig says so.
struct ElementConfig {
    ElementType type = ElementType::None;
    int subType = 0;
    ElementColor color = ElementColor::None;
    int hp = 1;
    int rowSpan = 1;
    int colSpan = 1;
    ElementColor targetColor = ElementColor::None;
    int targetNum = 0;
    int colorGroupId = 0;
    Direction direction = Direction::None;

    ElementConfig() = default;
    explicit ElementConfig(const Json& json);
    ElementConfig(ElementType type, ElementColor color, int hp = 1, int subType = 0);
    ElementConfig(BombType bombType, ElementColor color);

    bool IsSameType(const ElementConfig& other) const;
    // The picture name of a jelly; empty for other types.
    std::string GetResource() const;
    Json GetJsonData() const;
};

struct AdditionConfig {
    AdditionType type = AdditionType::None;
    int hp = 0;
    int rowSpan = 1;
    int colSpan = 1;

    AdditionConfig() = default;
    explicit AdditionConfig(const Json& json);
    Json GetJsonData() const;
};

struct ObstacleConfig {
    ObstacleType type = ObstacleType::None;
    int hp = 0;
    ElementColor color = ElementColor::None;

    ObstacleConfig() = default;
    ObstacleConfig(ObstacleType type, int hp) : type(type), hp(hp) {}
    explicit ObstacleConfig(const Json& json);
    Json GetJsonData() const;
};

struct ConveyorConfig {
    Vector2 outDirection;
    Vector2 inDirection;
    int teleInId = 0;
    int teleOutId = 0;

    ConveyorConfig() = default;
    explicit ConveyorConfig(const Json& json);
    Json GetJsonData() const;
};

struct RoadNodeConfig {
    NextRoadNodeDirection entrySide = NextRoadNodeDirection::None;
    NextRoadNodeDirection exitSide = NextRoadNodeDirection::None;

    RoadNodeConfig() = default;
    RoadNodeConfig(NextRoadNodeDirection entry, NextRoadNodeDirection exit) : entrySide(entry), exitSide(exit) {}
    explicit RoadNodeConfig(const Json& json);
    Json GetJsonData() const;
};

struct CurtainConfig {
    bool isOpen = false;

    CurtainConfig() = default;
    explicit CurtainConfig(const Json& json);
    Json GetJsonData() const;
};

// A cell stores only the colour's number; the object form is for a rug on its own.
struct DyeRugConfig {
    ElementColor color = ElementColor::None;

    DyeRugConfig() = default;
    explicit DyeRugConfig(ElementColor color) : color(color) {}
    explicit DyeRugConfig(const Json& json);
    Json GetJsonData() const;
};

// A bubble nozzle on one side of a cell.
struct NozzleConfig {
    Direction position = Direction::None;
    int direction = 0;
    bool notNull = false; // Whether the cell has a nozzle at all.

    NozzleConfig() = default;
    explicit NozzleConfig(const Json& json);
    Json GetJsonData() const;
};

// Where a cell's nozzle stands: one cell outside, facing back.
struct OutBubbleNozzleConfig {
    int row = -1;
    int col = -1;
    Vector2 direction;

    OutBubbleNozzleConfig() = default;
    OutBubbleNozzleConfig(int row, int col, Vector2 direction) : row(row), col(col), direction(direction) {}
    OutBubbleNozzleConfig(int row, int col, Direction direction);
    explicit OutBubbleNozzleConfig(const Json& json);
    Json GetJsonData() const;
};

// A wall between two cells.
struct BorderConfig {
    bool isSteady = true;
    int hp = 0;

    BorderConfig() = default;
    explicit BorderConfig(const Json& json);
    Json GetJsonData() const;
};

struct CollectionConfig {
    CollectionType type = CollectionType::None;
    Vector2 dir{0, 1};
    int row = 0;
    int col = 0;
    int rowSpan = 0;
    int colSpan = 0;
    OccurrenceType occurrence = OccurrenceType::Possible;

    CollectionConfig() = default;
    explicit CollectionConfig(const Json& json);
    // One written inside a cell, which gives it its anchor.
    CollectionConfig(const Json& json, int row, int col);

    // The type's name, the larger span and the smaller one: "ToyDuck_2_1".
    static std::string GetKeyByTypeAndSpan(CollectionType type, int rowSpan, int colSpan);
    static std::string GetKeyByTypeAndSpan(const CollectionConfig& record);
    Json GetJsonData() const;
};

// A goal of a level.
struct TargetConfig {
    ItemType type = ItemType::None;
    int subType = 0; // A CollectionType, AdditionType, ElementType or ObstacleType, by `type`.
    int num = 0;     // 0: as many as the board holds.
    ElementColor color = ElementColor::None;

    TargetConfig() = default;
    TargetConfig(ItemType type, int subType, int num, ElementColor color = ElementColor::None)
        : type(type), subType(subType), num(num), color(color) {}
    explicit TargetConfig(const Json& json) : TargetConfig(Parse(json)) {}

    // Reads the current layout and the older one.
    static TargetConfig Parse(const Json& json);
    void Reset() { *this = TargetConfig(); }
    // The name of the goal's icon.
    std::string GetResourceURL() const;
    Json GetJsonData() const;
};

} // namespace match3
