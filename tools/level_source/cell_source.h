#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "match3/model/types.h"

namespace level_source {

using Json = nlohmann::ordered_json;
// The symbols that a source has defined with `let`.
using Legend = std::map<std::string, std::string>;

// A wall on one side of a cell. The steps lead from the cell to that side.
struct Wall {
    int rowStep = 0;
    int colStep = 0;
    Json record;
};

// What one word of a board stands for.
struct CellSource {
    Json record; // Null where the board has no cell.
    std::vector<Wall> walls;
    bool refusesGenerator = false;
};

// Reads a word such as "r+tiles:2+exit".
CellSource ReadCell(const std::string& word, const Legend& legend);
// Reads a word that names one piece, and returns its element record.
Json ReadElement(const std::string& word, const Legend& legend);
// Reads a word that names one thing to collect, and returns its goal record without a count.
Json ReadGoal(const std::string& word, const Legend& legend);

int ReadNumber(const std::string& text);
std::vector<std::string> Split(const std::string& text, char separator);

} // namespace level_source
