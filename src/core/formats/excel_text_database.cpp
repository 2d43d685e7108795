/*
 * Loads tables from text resources: a line with the number of columns, one line for each header,
 * then rows made of cell lines. The constructor passes each resource to AddText, which reads the
 * headers and calls ReadRow until no row is left. LineReader keeps its position in the table
 * itself, so the handler in AddText can still log where reading stopped. Rows of several resources
 * gather in one list, while the headers are replaced by each.
 */
#include "core/formats/excel_text_database.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"

#include <stdexcept>

namespace {

constexpr std::string_view K_TOKEN_NUM_COLUMNS = "Num Columns: ";
constexpr std::string_view K_TOKEN_DATA = "d:";
constexpr std::string_view K_TOKEN_DATA_MULTILINE = "m:";
constexpr std::string_view K_TOKEN_EMPTY_CELL_COUNT = "e:";
constexpr std::string_view K_TXT_FILE_DIRECTORY = "Data/";

// Lines are split at '\n', so files with CR LF endings leave a '\r' on each.
std::string WithoutFinalReturn(std::string text) {
    if (text.ends_with('\r'))
        text.pop_back();
    return text;
}

// Hands out the lines of a file, keeping the table's note of where it stands.
class LineReader {
public:
    LineReader(std::string_view text, ExcelTextDatabase& table) : m_lines(engine::Split(text, '\n')), m_table(table) {
        m_table.m_parseLineIndex = 0;
    }

    // A row needs its row line and one more.
    bool HasRow() const { return Taken() + 1 < m_lines.size(); }

    // Keeps the final '\r', which multi-line cells need for their inner lines. The reference stays
    // valid as long as the reader, whose lines do not change.
    const std::string& NextRaw() {
        if (Taken() == m_lines.size())
            throw std::invalid_argument("the file ends early");
        const std::string& line = m_lines[m_table.m_parseLineIndex++];
#ifndef NDEBUG
        m_table.m_debug_mostRecentLine = line;
#endif
        return line;
    }
    std::string Next() { return WithoutFinalReturn(NextRaw()); }

private:
    size_t Taken() const { return static_cast<size_t>(m_table.m_parseLineIndex); }

    std::vector<std::string> m_lines;
    ExcelTextDatabase& m_table;
};

// After "m:3" the next three lines form one cell, joined by '\n'; only the last loses its '\r'.
std::string ReadMultilineCell(LineReader& lines, int count) {
    if (count < 1)
        throw std::invalid_argument("a multi-line cell without lines");
    std::string text = lines.NextRaw();
    while (--count > 0)
        text += "\n" + lines.NextRaw();
    return WithoutFinalReturn(text);
}

// Fills the columns from left to right. With four headers, the lines "d:abc", "e:2" and "d:x" give
// "abc", two empty cells and "x".
ExcelRow::Cells ReadRow(LineReader& lines, const std::vector<std::string>& headers) {
    ExcelRow::Cells cells;
    size_t column = 0;
    const auto add = [&](std::string text) {
        if (column == headers.size())
            throw std::invalid_argument("more cells than columns");
        cells.Add(headers[column], ExcelCell(std::move(text), headers[column]));
        ++column;
    };

    lines.Next(); // "ROW:" and a number that nothing needs
    while (column < headers.size()) {
        const std::string line = lines.Next();
        // The tokens are all two characters long, so one length serves to cut off whichever is
        // there.
        if (line.size() < K_TOKEN_DATA.size())
            throw std::invalid_argument("a cell line without a token");
        const std::string data = line.substr(K_TOKEN_DATA.size());
        if (line.starts_with(K_TOKEN_EMPTY_CELL_COUNT)) {
            for (int count = engine::ParseInt(data); count > 0; --count)
                add("");
        } else if (line.starts_with(K_TOKEN_DATA_MULTILINE)) {
            add(ReadMultilineCell(lines, engine::ParseInt(data)));
        } else {
            add(data);
        }
    }
    return cells;
}

} // namespace

// A missing or empty resource is passed over, but a malformed one ends the loading, and the names
// after it are not read.
ExcelTextDatabase::ExcelTextDatabase(const std::vector<std::string>& resourceNames) {
    for (const std::string& name : resourceNames) {
        const std::string path =
            engine::Contains(name, K_TXT_FILE_DIRECTORY) ? name : std::string(K_TXT_FILE_DIRECTORY) + name;
        const std::string text = engine::content::ReadText(path + ".txt").value_or("");
        if (!text.empty() && !AddText(text, path))
            return;
    }
}

bool ExcelTextDatabase::AddText(std::string_view text, const std::string& resourceName) {
    m_debug_mostRecentResourceFile = resourceName;
    LineReader lines(text, *this);
    try {
        // A first line shorter than the token makes substr throw std::out_of_range, a
        // std::logic_error that the handler below catches.
        NumColumns = engine::ParseInt(lines.Next().substr(K_TOKEN_NUM_COLUMNS.size()));
        Headers.clear();
        if (NumColumns < 0)
            throw std::invalid_argument("a negative number of columns");
        while (std::ssize(Headers) < NumColumns)
            Headers.push_back(lines.Next());
        // A final line break leaves one empty piece after the split, which HasRow does not take
        // for a row. Rows added before an error stay in the table.
        while (lines.HasRow())
            Rows.emplace_back(ReadRow(lines, Headers), resourceName);
        return true;
    } catch (const std::logic_error& error) {
        // The line is recorded only in builds without NDEBUG; when it is empty, the message leaves
        // out the quote.
        const std::string line = WithoutFinalReturn(m_debug_mostRecentLine);
        engine::Log::Error("Malformed text table {}, line {}: {}{}", m_debug_mostRecentResourceFile, m_parseLineIndex,
                           error.what(), line.empty() ? "" : " at \"" + line + "\"");
        return false;
    }
}

UberDictionary<std::string, ExcelCell> ExcelTextDatabase::GetTwoColumnDictionary(std::string_view column1,
                                                                                 std::string_view column2) const {
    UberDictionary<std::string, ExcelCell> pairs;
    for (const ExcelRow& row : Rows) {
        // A row without one of the columns gives an empty cell for it and is skipped like a row
        // with a blank.
        if (row[column1].HasValue() && row[column2].HasValue())
            pairs.Add(row[column1].String(), row[column2]);
    }
    return pairs;
}
