#pragma once

#include <map>
#include <string>
#include <string_view>

#include "match3/level/level_config.h"
#include "match3/level/level_model.h"

// Builds match-3 levels from small pictures in the source form of docs/match3-levels.md. The picture's last line is
// row 0, and ";" may stand for a line break:
//
//     auto level = MakeLevel("r g b; H . r+tiles:2", "moves 5; goal red 3");
//
// Unless the settings say otherwise, a level has 20 moves and no goal, and refills in red, blue, green and yellow.
namespace match3::test {

// The number under which a picture is played: one with every booster unlocked and no tutorial.
constexpr int kPictureLevel = 999;

Shared<LevelConfig> MakeLevelConfig(std::string_view picture, std::string_view settings = {}, int id = 1);
// Open pieces (".") are not coloured yet.
Shared<LevelModel> MakeLevel(std::string_view picture, std::string_view settings = {});
// A board that belongs to no level.
Shared<GridModel> MakeGrid(std::string_view picture, std::string_view settings = {});

// A picture of one kind of cell, with others at some places.
std::string Filled(int rows, int cols, std::string_view cell, const std::map<GridPosition, std::string>& others = {});

// The pieces of a board as a picture on one line: "r g b; H . r". A piece without a symbol is given by its name.
// With its layers, a cell also names what lies under and over its piece: "r+Tiles".
std::string PictureOf(const GridModel& grid, bool withLayers = false);
std::string SymbolOf(const Ref<CellModel>& cell);

} // namespace match3::test
