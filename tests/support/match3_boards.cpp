/*
 * Turns text pictures into level configurations, levels and grids, and turns grids back into text.
 * On the way in, the level source compiler does the parsing, and MakeLevel and MakeGrid both build
 * on MakeLevelConfig. On the way out, PictureOf asks SymbolOf for each cell, so a test can compare
 * a whole board with one string.
 */
#include "support/match3_boards.h"

#include "level_source/level_source.h"

namespace match3::test {

std::string SymbolOf(const Ref<CellModel>& cell) {
    static const engine::OrderedMap<std::string, std::string> kSymbols = {
        {"Jelly", "."},          {"JellyRed", "r"},     {"JellyBlue", "b"},   {"JellyGreen", "g"},
        {"JellyYellow", "y"},    {"JellyPurple", "p"},  {"JellyBrown", "o"},  {"JellyPink", "k"},
        {"BombHorizontal", "H"}, {"BombVertical", "V"}, {"BombBigBomb", "B"}, {"BombColor", "C"},
    };
    // No cell at all is "-", a cell without a piece is "|" in a shaft and "_" elsewhere.
    if (!cell) {
        return "-";
    }
    if (!cell->HasElement()) {
        return cell->isShaft ? "|" : "_";
    }
    const std::string name = cell->Element->Name();
    // Planes are "P" whatever their name; any other piece missing from the table shows its own
    // name.
    return cell->Element->IsPlane() ? "P" : kSymbols.Get(name, name);
}

Shared<LevelConfig> MakeLevelConfig(std::string_view picture, std::string_view settings, int id) {
    // The settings follow the defaults, so that they can replace them, and the picture comes last,
    // as the rows under "board". Each ";" becomes a line break, in the arguments too.
    const std::string source = fmt::format("moves 20; colors r b g y; {}; board; {}", settings, picture);
    const level_source::CompiledLevel compiled = level_source::Compile(id, engine::Replace(source, ";", "\n"));
    const auto config = MakeShared<LevelConfig>(Json::Parse(compiled.level));
    config->SetSeeds(Json::Parse(compiled.seeds)["seeds"]);
    return config;
}

Shared<LevelModel> MakeLevel(std::string_view picture, std::string_view settings) {
    return MakeShared<LevelModel>(*MakeLevelConfig(picture, settings), 0);
}

Shared<GridModel> MakeGrid(std::string_view picture, std::string_view settings) {
    // Takes the first grid of the first seed.
    return GridModel::Create(MakeLevelConfig(picture, settings)->seeds->at(0).grids.at(0));
}

std::string Filled(int rows, int cols, std::string_view cell, const std::map<GridPosition, std::string>& others) {
    std::string picture;
    // Counts down, since a picture's last line is row 0. Filled(2, 2, ".", {{{0, 1}, "H"}}) gives
    // ". .; . H".
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < cols; ++col) {
            const auto other = others.find({row, col});
            picture += other == others.end() ? cell : other->second;
            picture += col + 1 < cols ? " " : row > 0 ? "; " : "";
        }
    }
    return picture;
}

std::string PictureOf(const GridModel& grid, bool withLayers) {
    std::vector<std::string> rows;
    // The top row comes first, as in the pictures that levels are made from. The bounds come from
    // the grid's own range, which need not start at 0.
    for (int row = grid.range.maxRow(); row >= grid.range.minRow; --row) {
        std::vector<std::string> symbols;
        for (int col = grid.range.minCol; col <= grid.range.maxCol(); ++col) {
            const Ref<CellModel> cell = grid.GetCellAt(row, col);
            std::string symbol = SymbolOf(cell);
            if (withLayers && cell && cell->HasAddition())
                symbol += "+" + cell->Addition()->Name();
            if (withLayers && cell && cell->HasObstacle())
                symbol += "+" + cell->Obstacle->Name();
            symbols.push_back(symbol);
        }
        rows.push_back(engine::Join(" ", symbols));
    }
    return engine::Join("; ", rows);
}

} // namespace match3::test
