#pragma once

#include "core/formats/excel_cell.h"
#include "engine/values/json.h"

#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A row of a data table that knows where it stands, so that a mistake in it can be found.
struct TableRow : ExcelRow {
    // Takes a table from the configuration, which then forgets it. A missing table has no rows.
    static std::vector<TableRow> TakeAll(std::string_view table);
    // The same, leaving the table where it is.
    static std::vector<TableRow> CopyAll(std::string_view table);
    // Takes a table and reads each of its rows, through `Read`.
    static void ForEach(std::string_view table, const std::function<void(const TableRow&)>& read);

    // What `read` throws is thrown on with the table and the row in its message.
    void Read(const std::function<void(const TableRow&)>& read) const;
    // Logs a mistake that does not stop the load.
    void Report(std::string_view problem) const;
    // "Combos, row 12"
    std::string Place() const;

    // These throw for a column that is missing, and for a text that is neither empty nor a member's name.
    const ExcelCell& Required(std::string_view header) const;
    template <class T>
    T StrictEnum(std::string_view header) const {
        const ExcelCell& cell = (*this)[header];
        return cell.HasValue() ? ParseEnumList<T>(cell.String()) : T();
    }

    int number = 0; // from 1
};

// Tables taken from the configuration whose rows are made into `TableRow`s only as they are read, so that a long
// table can be read a share a frame without a frame that makes all its rows at once.
class TableRows {
public:
    // Takes the tables, one after another, or copies them where they are to be read again; a missing one has no rows.
    explicit TableRows(std::span<const char* const> tables, bool copies = false);

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    TableRow Row(int index) const;

private:
    struct Source {
        int table = 0;
        int number = 0;
        engine::Json cells;
    };
    std::vector<std::string> m_tables;
    std::vector<Source> m_rows;
};

// Tables taken from the configuration at once and made into `TableRow`s on another thread meanwhile, for a later frame
// that reads all their rows to take them made: a long table's rows take a good part of a frame to make, and to let go
// of, which another thread does too. The thread may also make what a table's rows are read into, one for each row,
// where that needs nothing but the row.
class TablesAhead {
public:
    // What is made from a row on the thread, or what making it threw.
    struct MadeFromRow {
        std::shared_ptr<void> made;
        std::exception_ptr failure;
    };
    using RowMaker = std::shared_ptr<void> (*)(const TableRow& row);
    struct Maker {
        std::string_view table;
        RowMaker make;
    };
    struct Taken {
        const std::vector<TableRow>& rows;
        // One for each row, for a table that has a maker and is taken made; else none.
        std::span<MadeFromRow> made;
    };

    explicit TablesAhead(std::span<const char* const> tables, std::span<const Maker> makers = {});
    ~TablesAhead();
    TablesAhead(const TablesAhead&) = delete;
    TablesAhead& operator=(const TablesAhead&) = delete;

    // The rows of a table, as `TakeAll` gives them, made or waited for, and kept while this lasts; what making them
    // threw is thrown here. A table that is not among these, or is asked for again, is taken from the configuration
    // now.
    const std::vector<TableRow>& Take(std::string_view table) { return TakeWithMade(table).rows; }
    // The same, with what the table's maker made from its rows: the taker may move it out, and what is left is let
    // go of on another thread with the rows.
    Taken TakeWithMade(std::string_view table);

private:
    struct Made {
        std::vector<TableRow> rows;
        std::vector<MadeFromRow> fromRows;
        std::exception_ptr failure;
    };
    std::vector<std::string> m_tables; // each emptied as it is taken
    std::future<std::vector<Made>> m_made;
    std::vector<Made> m_rows;                       // of m_tables, once made
    std::deque<std::vector<TableRow>> m_takenLater; // from the configuration
};
