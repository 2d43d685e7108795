#pragma once

#include "core/formats/excel_cell.h"

#include <string>
#include <string_view>
#include <vector>

// Tables in the one-cell-a-line text format:
//
//     Num Columns: 3      then one header a line, then for each row:
//     ROW:1
//     d:text              a cell
//     e:1                 so many empty cells
//     m:2                 a cell made of the next so many lines
class ExcelTextDatabase {
public:
    ExcelTextDatabase() = default;
    // "Dialogs" is the content file Data/Dialogs.txt. Missing files are skipped. A malformed one is logged and ends
    // the load, keeping the rows before it.
    explicit ExcelTextDatabase(const std::vector<std::string>& resourceNames);

    // Appends the rows of one file's text. False when it is malformed.
    bool AddText(std::string_view text, const std::string& resourceName);

    // From the first column's text to the second's cell, over the rows that have both.
    UberDictionary<std::string, ExcelCell> GetTwoColumnDictionary(std::string_view column1,
                                                                  std::string_view column2) const;

    std::vector<ExcelRow> Rows;
    // Of the file read last.
    std::vector<std::string> Headers;
    int NumColumns = -1;

    // Where reading stands, or stopped: the file, the index of its line, and that line's text (in debug builds).
    std::string m_debug_mostRecentResourceFile;
    int m_parseLineIndex = 0;
    std::string m_debug_mostRecentLine;
};
