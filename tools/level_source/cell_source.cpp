/*
 * Turns one word of a board into the JSON record of a cell. AddWord splits the word at "+" into
 * parts and a part at ":" into a name and arguments, then tries the name as a symbol, as a marker
 * and as a layer, in that order. Symbols are replaced by their definition and read again by the
 * same function. Walls and the refusal of a generator are kept beside the record, for the code
 * that assembles the whole board. ReadElement and ReadGoal run the same path and pick out the part
 * they need, and words that make no sense end in an exception.
 */
#include "cell_source.h"

#include <charconv>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/core/enum_names.h"

namespace level_source {
namespace {

using namespace match3;
using Arguments = std::vector<std::string>;

// Deep enough for any honest legend; a symbol defined by itself ends here.
constexpr int kMaxLegendDepth = 8;

// Built-in symbols, used when the source's legend does not define the name itself. Case matters:
// "b" is a colour and "B" a bomb.
const Legend kShorthands = {
    {".", "jelly"},      {"r", "red"},          {"b", "blue"},       {"g", "green"},           {"y", "yellow"},
    {"p", "purple"},     {"o", "brown"},        {"k", "pink"},       {"H", "bomb:horizontal"}, {"V", "bomb:vertical"},
    {"P", "bomb:plane"}, {"B", "bomb:bigbomb"}, {"C", "bomb:color"}, {"|", "shaft"},           {"_", "empty"},
};

// Rows count upwards, so up is a row step of +1. Roads use their own enum for the sides, hence
// roadSide next to code.
struct Side {
    int code; // As the level files number directions.
    int rowStep;
    int colStep;
    NextRoadNodeDirection roadSide;
};

const std::map<std::string, Side> kSides = {
    {"up", {1, 1, 0, NextRoadNodeDirection::Up}},      {"down", {2, -1, 0, NextRoadNodeDirection::Down}},
    {"left", {3, 0, -1, NextRoadNodeDirection::Left}}, {"right", {4, 0, 1, NextRoadNodeDirection::Right}},
    {"none", {0, 0, 0, NextRoadNodeDirection::None}},
};

[[noreturn]] void Reject(const std::string& text) {
    throw std::runtime_error("cannot make sense of \"" + text + "\"");
}

// The whole text has to be a number: "3x", an empty text and a value too large for int all give
// nullopt, while "-5" is accepted.
std::optional<int> AsNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The number in a word such as "sub3".
std::optional<int> NumberAfter(std::string_view prefix, std::string_view text) {
    // The rest must be a number too, so "sub" alone or "subway" does not match and the caller goes
    // on to its next choice.
    return text.starts_with(prefix) ? AsNumber(text.substr(prefix.size())) : std::nullopt;
}

template <class Enum>
std::optional<int> Named(const std::string& name) {
    // Digits are turned away before the enum is asked, so a plain number can never be taken for
    // the name of a value.
    if (AsNumber(name)) {
        return std::nullopt;
    }
    const std::optional<Enum> value = engine::ParseEnum<Enum>(name, true);
    return value ? std::optional(ToInt(*value)) : std::nullopt;
}

template <class Enum>
int ReadName(const std::string& name) {
    const auto value = Named<Enum>(name);
    if (!value) {
        Reject(name);
    }
    return *value;
}

// The reference points into the constant table, so callers may keep it.
const Side& ReadSide(const std::string& name) {
    const auto found = kSides.find(name);
    if (found == kSides.end()) {
        Reject(name);
    }
    return found->second;
}

const std::string& Argument(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) {
        throw std::runtime_error("an argument is missing");
    }
    return arguments[index];
}

// Pieces, layers and collections all take the same arguments, in any order.
void ApplyArgument(Json& record, const std::string& argument) {
    const Arguments size = Split(argument, 'x');
    // The first form that fits wins: "2" is hp, "sub3" a subtype, "horizontal" a bomb kind and
    // "2x3" a span of 2 rows and 3 columns. Arguments that set the same key overwrite each other,
    // the last one staying.
    if (const auto hp = AsNumber(argument)) {
        record["hp"] = *hp;
    } else if (const auto subType = NumberAfter("sub", argument)) {
        record["subType"] = *subType;
    } else if (const auto group = NumberAfter("group", argument)) {
        // A colour group needs two fields: "group4" gives subType 1 and colorGroupId 4.
        record["subType"] = 1;
        record["colorGroupId"] = *group;
    } else if (const auto color = Named<ElementColor>(argument)) {
        record["color"] = *color;
    } else if (const auto bomb = Named<BombType>(argument)) {
        record["subType"] = *bomb;
    } else if (const auto occurrence = Named<OccurrenceType>(argument)) {
        record["occurrence"] = *occurrence;
    } else if (kSides.contains(argument)) {
        record["direction"] = ReadSide(argument).code;
    } else if (size.size() == 2 && AsNumber(size[0])) {
        // Only the first half has been tested as a number, so "2xa" reaches ReadNumber and fails
        // there with its message.
        record["rowSpan"] = ReadNumber(size[0]);
        record["colSpan"] = ReadNumber(size[1]);
    } else {
        Reject(argument);
    }
}

// Tries the enums in a fixed order, so a name found in two of them belongs to the earlier one. A
// bare colour stands for a jelly of that colour. False means that no enum knows the name, and
// AddWord then rejects the part.
bool AddLayer(Json& cell, const std::string& name, const Arguments& arguments) {
    const auto add = [&](const char* key, Json record) {
        // The record arrives with its defaults, and the arguments are applied over them.
        for (const std::string& argument : arguments) {
            ApplyArgument(record, argument);
        }
        // A cell holds one record per kind of layer, so a later one replaces the earlier: "r+b"
        // ends as a blue jelly.
        cell[key] = std::move(record);
        return true;
    };
    if (const auto color = Named<ElementColor>(name)) {
        return add("element", {{"type", ToInt(ElementType::Jelly)}, {"color", *color}});
    }
    if (const auto type = Named<ElementType>(name)) {
        return add("element", {{"type", *type}});
    }
    if (const auto type = Named<AdditionType>(name)) {
        return add("addition", {{"type", *type}});
    }
    if (const auto type = Named<ObstacleType>(name)) {
        return add("obstacle", {{"type", *type}});
    }
    if (const auto type = Named<CollectionType>(name)) {
        return add("collection", {{"type", *type}, {"direction", ReadSide("up").code}, {"rowSpan", 1}, {"colSpan", 1}});
    }
    return false;
}

// Two sides come first, then the optional links in any order. For example, "belt:left:right:to3"
// gives inDirection 3, outDirection 4 and teleInId 3.
void AddBelt(CellSource& cell, const Arguments& arguments) {
    Json belt = {{"inDirection", ReadSide(Argument(arguments, 0)).code},
                 {"outDirection", ReadSide(Argument(arguments, 1)).code}};
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        if (const auto entrance = NumberAfter("to", arguments[i])) {
            belt["teleInId"] = *entrance;
        } else if (const auto exit = NumberAfter("from", arguments[i])) {
            belt["teleOutId"] = *exit;
        } else {
            Reject(arguments[i]);
        }
    }
    cell.record["conveyor"] = std::move(belt);
}

void AddWall(CellSource& cell, const Arguments& arguments) {
    const Side& side = ReadSide(Argument(arguments, 0));
    // A wall without hp is steady and stores 0. "wall:up:2" gives a wall one row step up with
    // isSteady false and hp 2.
    const bool steady = arguments.size() < 2;
    cell.walls.push_back(
        {side.rowStep, side.colStep, {{"isSteady", steady}, {"hp", steady ? 0 : ReadNumber(arguments[1])}}});
}

// The arguments go by position, and Split drops empty pieces, so a water level can be given only
// together with an offset.
void AddCamera(CellSource& cell, const Arguments& arguments) {
    cell.record["cameraTarget"] = ReadNumber(Argument(arguments, 0));
    if (arguments.size() > 1) {
        cell.record["cameraTargetOffset"] = ReadNumber(arguments[1]);
    }
    if (arguments.size() > 2) {
        cell.record["cameraWaterLevel"] = ReadNumber(arguments[2]);
    }
}

void AddRoad(CellSource& cell, const Arguments& arguments) {
    // Roads store the enum's value and not the direction code that belts and nozzles use.
    cell.record["roadNode"] = {{"entrySide", ToInt(ReadSide(Argument(arguments, 0)).roadSide)},
                               {"exitSide", ToInt(ReadSide(Argument(arguments, 1)).roadSide)}};
}

using Marker = std::function<void(CellSource&, const Arguments&)>;

// The returned function keeps the pointer and not a copy of the text, so the key must outlive it,
// as the literals in kMarkers do.
Marker Flag(const char* key) {
    return [key](CellSource& cell, const Arguments&) { cell.record[key] = true; };
}

Marker Number(const char* key) {
    return
        [key](CellSource& cell, const Arguments& arguments) { cell.record[key] = ReadNumber(Argument(arguments, 0)); };
}

// Markers are found by their exact name before layers are tried, so a marker hides an enum value
// of the same name. "empty" adds nothing but is still needed: it makes a cell with an empty
// record, where "-" makes no cell. For "curtain", any argument other than "open" means closed.
const std::map<std::string, Marker> kMarkers = {
    {"empty", [](CellSource&, const Arguments&) {}},
    {"shaft", Flag("isShaft")},
    {"exit", Flag("isExit")},
    {"jam", Flag("Jam")},
    {"water", Flag("isFill")},
    {"gen", Number("generatorId")},
    {"nogen", [](CellSource& cell, const Arguments&) { cell.refusesGenerator = true; }},
    {"tele", Number("teleId")},
    {"belt", AddBelt},
    {"wall", AddWall},
    {"camera", AddCamera},
    {"road", AddRoad},
    {"rug",
     [](CellSource& cell, const Arguments& a) { cell.record["dyeRug"] = ReadName<ElementColor>(Argument(a, 0)); }},
    {"curtain",
     [](CellSource& cell, const Arguments& a) { cell.record["curtain"] = {{"isOpen", Argument(a, 0) == "open"}}; }},
    {"nozzle", [](CellSource& cell,
                  const Arguments& a) { cell.record["nozzle"] = {{"position", ReadSide(Argument(a, 0)).code}}; }},
};

void AddWord(CellSource& cell, const std::string& word, const Legend& legend, int depth) {
    // The word on the board has depth 0 and each symbol adds one, so a chain of eight definitions
    // is still accepted.
    if (depth > kMaxLegendDepth) {
        throw std::runtime_error("\"" + word + "\" is defined in terms of itself");
    }
    // JSON is taken whole, before its colons could be split. It must therefore be an entire word
    // or an entire definition: "r+X" works when X is defined as JSON. As a merge patch, it removes
    // a key that it sets to null.
    if (word.starts_with('{')) {
        cell.record.merge_patch(Json::parse(word));
        return;
    }
    for (const std::string& part : Split(word, '+')) {
        Arguments arguments = Split(part, ':');
        // A copy is needed, because the erase below shifts the strings in the vector.
        const std::string name = Argument(arguments, 0);
        arguments.erase(arguments.begin());

        const Legend& symbols = legend.contains(name) ? legend : kShorthands;
        if (const auto symbol = symbols.find(name); symbol != symbols.end()) {
            // What follows the symbol is put back behind its definition, so "H:2" becomes
            // "bomb:horizontal:2". In a definition of several parts, the added arguments go to the
            // last one.
            AddWord(cell, symbol->second + part.substr(name.size()), legend, depth + 1);
        } else if (const auto marker = kMarkers.find(name); marker != kMarkers.end()) {
            marker->second(cell, arguments);
        } else if (!AddLayer(cell.record, name, arguments)) {
            Reject(part);
        }
    }
}

} // namespace

CellSource ReadCell(const std::string& word, const Legend& legend) {
    CellSource cell;
    // The record stays null for "-", and code that walks the board tells a missing cell from an
    // empty one by that.
    if (word != "-") {
        cell.record = Json::object();
        AddWord(cell, word, legend, 0);
    }
    return cell;
}

Json ReadElement(const std::string& word, const Legend& legend) {
    const Json cell = ReadCell(word, legend).record;
    // A null record contains nothing, so "-" is refused here as well.
    if (!cell.contains("element")) {
        throw std::runtime_error("\"" + word + "\" is not a piece");
    }
    return cell["element"];
}

Json ReadGoal(const std::string& word, const Legend& legend) {
    static const std::pair<const char*, ItemType> kKinds[] = {{"element", ItemType::Element},
                                                              {"addition", ItemType::Addition},
                                                              {"obstacle", ItemType::Obstacle},
                                                              {"collection", ItemType::Collection}};
    const Json cell = ReadCell(word, legend).record;
    // The first kind found in this order is the goal, so a word with both a piece and an obstacle
    // counts the piece. The record's type moves to subType, since type now says which kind of item
    // it is; a thing without a colour gets 0.
    for (const auto& [key, kind] : kKinds) {
        if (cell.contains(key)) {
            return {{"type", ToInt(kind)}, {"subType", cell[key]["type"]}, {"color", cell[key].value("color", 0)}};
        }
    }
    // Jam is a flag on the cell and not a layer with a type of its own, so it is looked for
    // separately and its goal carries just the kind.
    if (!cell.contains("Jam")) {
        throw std::runtime_error("\"" + word + "\" cannot be a goal");
    }
    return {{"type", ToInt(ItemType::Jam)}};
}

int ReadNumber(const std::string& text) {
    const auto number = AsNumber(text);
    if (!number) {
        throw std::runtime_error("\"" + text + "\" is not a number");
    }
    return *number;
}

// Empty pieces are dropped, so repeated spaces do not yield empty words, and a text of separators
// alone gives an empty list. Callers have to check the count before they take a piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace level_source
