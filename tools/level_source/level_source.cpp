/*
 * Compiles the text of one level into two JSON texts, the level's record and its seeds. Compile
 * feeds the lines in order to a Compiler, which reads them as settings until a "board" line and
 * then as rows. A blank line or the end of the source closes the board, and FinishBoard combines
 * its rows with the settings gathered so far into a seed. Finish comes last, since it closes an
 * open board and needs all seeds. Errors thrown on the way get their line number in Compile.
 */
#include "level_source.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cell_source.h"

namespace level_source {
namespace {

// The weight of a colour that is listed without one.
constexpr int kColorWeight = 1000;
// The id for generators placed automatically, and the lowest number of generators that a seed
// lists.
constexpr int kDefaultGenerator = 1;

using Words = std::vector<std::string>;
// Rows of cells, the lowest row first.
using Board = std::vector<std::vector<CellSource>>;

// Reads a source line by line. Settings hold for every board below them, and each board becomes a seed.
class Compiler {
public:
    explicit Compiler(int id) : m_level{{"id", id}, {"moves", 0}, {"targets", Json::array()}} {}

    void ReadLine(std::string line);
    CompiledLevel Finish();

private:
    void ReadSetting(const Words& words);
    void ReadGoalLine(const Words& words);
    void ReadColors(const Words& words);
    void ReadDrop(const Words& words);
    void ReadRow(const Words& words);

    void FinishBoard();
    void PlaceGenerators();
    Json MakeGrid() const;
    Json MakeGeneratorManager() const;

    Json m_level;
    Json m_seeds = Json::array();

    // Definitions are stored as text and expanded when a word is read, so one symbol may use
    // another that is defined after it.
    Legend m_legend;
    Json m_colors = Json::array();
    Json m_drops = Json::array();
    Json m_dropLimits = Json::array();
    // Keyed by generator id and merged over the generated record when a seed is made.
    std::map<int, Json> m_generatorPatches;
    Json m_seedPatch = Json::object();
    Json m_gridPatch = Json::object();
    bool m_placesGenerators = true;

    bool m_inBoard = false;
    Board m_board;
};

const std::string& Word(const Words& words, std::size_t index) {
    if (index >= words.size()) {
        throw std::runtime_error("the line is incomplete");
    }
    return words[index];
}

std::string Rest(const Words& words, std::size_t first) {
    // Called for its check alone: it throws when nothing follows. The words are joined with single
    // spaces, so a run of spaces inside JSON text shrinks to one.
    Word(words, first);
    return fmt::format("{}", fmt::join(words.begin() + static_cast<std::ptrdiff_t>(first), words.end(), " "));
}

void Compiler::ReadLine(std::string line) {
    // A "#" cuts the line wherever it stands, even inside JSON. Without one, find gives npos and
    // substr keeps the whole line.
    const std::size_t comment = line.find('#');
    line = line.substr(0, comment);
    std::ranges::replace_if(line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    const Words words = Split(line, ' ');

    if (words.empty()) {
        // A line that holds just a comment does not end a board, and neither does a blank line
        // between "board" and the first row, when no row has been read yet.
        if (comment == std::string::npos && !m_board.empty()) {
            FinishBoard();
        }
    } else if (m_inBoard) {
        ReadRow(words);
    } else {
        ReadSetting(words);
    }
}

void Compiler::ReadSetting(const Words& words) {
    const std::string& name = words[0];
    if (name == "board") {
        m_inBoard = true;
    } else if (name == "moves") {
        m_level["moves"] = ReadNumber(Word(words, 1));
    } else if (name == "goal") {
        ReadGoalLine(words);
    } else if (name == "colors") {
        ReadColors(words);
    } else if (name == "drop") {
        // The test for "=" is part of the condition, so a "let" with another word in its place
        // falls through to the error at the end.
        ReadDrop(words);
    } else if (name == "let" && Word(words, 2) == "=") {
        m_legend[words[1]] = Rest(words, 3);
    } else if (name == "generators" && Word(words, 1) == "manual") {
        m_placesGenerators = false;
    } else if (name == "generator") {
        m_generatorPatches[ReadNumber(Word(words, 1))] = Json::parse(Rest(words, 2));
    } else if (name == "level") {
        // Merged at once, so a later "moves" or "goal" line works on the patched record.
        m_level.merge_patch(Json::parse(Rest(words, 1)));
    } else if (name == "seed") {
        // Unlike merge_patch, update keeps null values. They stay in the collected patch and
        // delete their keys when FinishBoard merges it into a seed.
        m_seedPatch.update(Json::parse(Rest(words, 1)), true);
    } else if (name == "grid") {
        m_gridPatch.update(Json::parse(Rest(words, 1)), true);
    } else {
        throw std::runtime_error("\"" + name + "\" is not a setting");
    }
}

void Compiler::ReadGoalLine(const Words& words) {
    Json goal = ReadGoal(Word(words, 1), m_legend);
    if (words.size() > 2) {
        goal["num"] = ReadNumber(words[2]);
    }
    m_level["targets"].push_back(std::move(goal));
}

void Compiler::ReadColors(const Words& words) {
    // A new line replaces the colours before it, whereas drops add up. "colors r b=500" gives red
    // the weight 1000 and blue 500.
    m_colors = Json::array();
    for (std::size_t i = 1; i < words.size(); ++i) {
        const Words pair = Split(words[i], '=');
        m_colors.push_back({{"element", ReadElement(Word(pair, 0), m_legend)},
                            {"weight", pair.size() > 1 ? ReadNumber(pair[1]) : kColorWeight}});
    }
}

// For example, "drop H 50 board=2 round=1" adds the piece with weight 50 and a record with
// maxLimit 2 and maxSpawnPerRound 1.
void Compiler::ReadDrop(const Words& words) {
    static const std::map<std::string, std::string> kLimits = {
        {"board", "maxLimit"}, {"round", "maxSpawnPerRound"}, {"total", "maxSpawnTotal"}};

    const Json element = ReadElement(Word(words, 1), m_legend);
    m_drops.push_back({{"element", element}, {"weight", ReadNumber(Word(words, 2))}});

    Json limits = {{"element", element}};
    for (std::size_t i = 3; i < words.size(); ++i) {
        const Words pair = Split(words[i], '=');
        if (!kLimits.contains(Word(pair, 0))) {
            throw std::runtime_error("\"" + pair[0] + "\" is not a limit");
        }
        limits[kLimits.at(pair[0])] = ReadNumber(Word(pair, 1));
    }
    // The element itself is the first member, so a size of 1 means that no limit was given.
    if (limits.size() > 1) {
        m_dropLimits.push_back(std::move(limits));
    }
}

void Compiler::ReadRow(const Words& words) {
    // Rows are inserted at the front, so front() is the row read just before this one.
    if (!m_board.empty() && m_board.front().size() != words.size()) {
        throw std::runtime_error(
            fmt::format("this row has {} cells, the one above {}", words.size(), m_board.front().size()));
    }
    std::vector<CellSource> row;
    for (const std::string& word : words) {
        row.push_back(ReadCell(word, m_legend));
    }
    // The source shows the top row first, while the board stores the lowest row first.
    m_board.insert(m_board.begin(), std::move(row));
}

void Compiler::FinishBoard() {
    // Has to come before the seed is built, because MakeGrid copies the cell records and
    // MakeGeneratorManager searches them for the highest id.
    if (m_placesGenerators) {
        PlaceGenerators();
    }
    Json seed = {
        {"id", m_seeds.size()}, {"grids", Json::array({MakeGrid()})}, {"itemGeneratorManager", MakeGeneratorManager()}};
    // Applied last, so the source's own values win over the generated ones. Arrays are replaced as
    // a whole.
    seed.merge_patch(m_seedPatch);
    m_seeds.push_back(std::move(seed));
    m_board.clear();
    m_inBoard = false;
}

// The top cell of every column refills it.
void Compiler::PlaceGenerators() {
    for (std::size_t col = 0; col < m_board.front().size(); ++col) {
        // Searches from the highest row down and passes over missing cells and shafts.
        const auto top = std::find_if(m_board.rbegin(), m_board.rend(), [col](const auto& row) {
            return !row[col].record.is_null() && !row[col].record.contains("isShaft");
        });
        // If the top cell refuses, the column gets no generator; no lower cell steps in. emplace
        // leaves an id that the cell already has, as from "gen:3".
        if (top != m_board.rend() && !(*top)[col].refusesGenerator) {
            (*top)[col].record.emplace("generatorId", kDefaultGenerator);
        }
    }
}

Json Compiler::MakeGrid() const {
    const int rows = static_cast<int>(m_board.size());
    const int cols = static_cast<int>(m_board.front().size());
    Json grid = {{"id", 0}, {"startRow", 0}, {"startCol", 0}, {"rowSpan", rows}, {"colSpan", cols}};
    grid.merge_patch(m_gridPatch);
    // Read after the patch, which may move the grid, because the border keys depend on the start.
    const int startRow = grid["startRow"];
    const int startCol = grid["startCol"];

    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const CellSource& cell = m_board[row][col];
            // Cells go in row by row from the lowest, with null for a missing one, so the position
            // in the list tells row and column.
            grid["cells"].push_back(cell.record);
            for (const Wall& wall : cell.walls) {
                // Borders use doubled coordinates, which leaves the odd numbers for the sides.
                // With a start of 0, the upper wall of cell 2,3 has the keys 5 and 6, and so has
                // the lower wall of cell 3,3. They are one border, and the one written later
                // stays.
                const std::string key1 = std::to_string(2 * (startRow + row) + wall.rowStep);
                const std::string key2 = std::to_string(2 * (startCol + col) + wall.colStep);
                grid["borders"][key1][key2] = wall.record;
            }
        }
    }
    return grid;
}

Json Compiler::MakeGeneratorManager() const {
    if (m_colors.empty()) {
        throw std::runtime_error("the board has no `colors` line above it");
    }
    int lastId = kDefaultGenerator;
    for (const auto& row : m_board) {
        for (const CellSource& cell : row) {
            // value() throws on a null record, so missing cells are sorted out first.
            lastId = std::max(lastId, cell.record.is_null() ? 0 : cell.record.value("generatorId", 0));
        }
    }

    Json manager = {{"UseNewMethod", true}, {"weightedItems", m_colors}};
    for (const Json& drop : m_drops) {
        manager["weightedItems"].push_back(drop);
    }
    // The ids run without gaps: a board whose highest id is 3 gets generators 1, 2 and 3, even if
    // no cell uses 2.
    for (int id = 1; id <= lastId; ++id) {
        Json generator = {{"generatorID", id}, {"geneConditionDefault", m_dropLimits}};
        if (const auto patch = m_generatorPatches.find(id); patch != m_generatorPatches.end()) {
            generator.merge_patch(patch->second);
        }
        manager["itemGenerators"].push_back(std::move(generator));
    }
    return manager;
}

CompiledLevel Compiler::Finish() {
    // The last board needs no blank line after it.
    if (!m_board.empty()) {
        FinishBoard();
    }
    if (m_seeds.empty()) {
        throw std::runtime_error("the level has no board");
    }
    // Unless the source says otherwise, attempts take turns through all of its boards.
    if (m_seeds.size() > 1 && !m_level.contains("diff")) {
        std::vector<int> ids;
        for (const Json& seed : m_seeds) {
            // Taken from the finished seeds, so an id changed by a seed patch is the one listed.
            // Three unpatched boards give "0,1,2".
            ids.push_back(seed["id"]);
        }
        m_level["diff"] = fmt::format("{}", fmt::join(ids, ","));
    }
    return {m_level.dump(), Json{{"seeds", m_seeds}}.dump()};
}

} // namespace

CompiledLevel Compile(int id, std::string_view source) {
    Compiler compiler(id);
    std::istringstream lines{std::string(source)};
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            // Counted before the line is read, so errors name lines from 1. A fault found on
            // closing a board is reported at the line that closed it, and one found in Finish at
            // the last line.
            ++number;
            compiler.ReadLine(line);
        }
        return compiler.Finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
}

} // namespace level_source
