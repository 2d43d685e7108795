/*
 * Turns the configuration's JSON tables into rows that know their table and number, so that errors
 * can say where they arose. `TableRow` reads a table at once, `TableRows` keeps the JSON and
 * builds a row on request, and `TablesAhead` builds rows and objects in a background task until
 * `TakeWithMade` collects them.
 */
#include "data/definitions/table_row.h"

#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "platform/config/config_service.h"

#include <algorithm>

namespace {

// The rows of a table; taken from the configuration when `consume` is set.
std::vector<engine::Json> JsonRowsOf(std::string_view table, bool consume) {
    if (!consume) {
        std::vector<engine::Json> rows;
        ConfigService::TryGetValue(table, rows);
        return rows;
    }
    return ConfigService::TakeRows(table);
}

TableRow MakeRow(const engine::Json& cells, std::string table, int number) {
    return {ExcelRow(ExcelRow::FromJson(cells).Data, std::move(table)), number};
}

std::vector<TableRow> RowsFrom(const std::vector<engine::Json>& source, std::string_view table) {
    std::vector<TableRow> rows;
    rows.reserve(source.size());
    for (const engine::Json& json : source)
        rows.push_back(MakeRow(json, std::string(table), engine::CountOf(rows) + 1));
    return rows;
}

std::vector<TableRow> RowsOf(std::string_view table, bool consume) {
    return RowsFrom(JsonRowsOf(table, consume), table);
}

} // namespace

std::vector<TableRow> TableRow::TakeAll(std::string_view table) {
    return RowsOf(table, true);
}

std::vector<TableRow> TableRow::CopyAll(std::string_view table) {
    return RowsOf(table, false);
}

// An exception ends the loop: later rows are not read, though the whole table has been taken.
void TableRow::ForEach(std::string_view table, const std::function<void(const TableRow&)>& read) {
    for (const TableRow& row : TakeAll(table))
        row.Read(read);
}

void TableRow::Read(const std::function<void(const TableRow&)>& read) const {
    try {
        read(*this);
    } catch (const std::exception& error) {
        // Puts the place before the message. The original type is lost, so callers can catch only
        // `std::runtime_error` or its bases.
        throw std::runtime_error(Place() + ": " + error.what());
    }
}

void TableRow::Report(std::string_view problem) const {
    engine::Log::Error("{}: {}", Place(), problem);
}

std::string TableRow::Place() const {
    return fmt::format("{}, row {}", ResourceName(), number);
}

// Rows of all tables share one running index, while numbers restart at 1 in each table. With
// tables of 2 and 3 rows, index 3 is row 2 of the second.
TableRows::TableRows(std::span<const char* const> tables, bool copies) {
    for (const char* table : tables) {
        const int index = engine::CountOf(m_tables);
        m_tables.emplace_back(table);
        int number = 0;
        for (engine::Json& cells : JsonRowsOf(table, !copies))
            m_rows.push_back({index, ++number, std::move(cells)});
    }
}

// Builds a new row on each call; an index out of range throws.
TableRow TableRows::Row(int index) const {
    const Source& source = m_rows.at(index);
    return MakeRow(source.cells, m_tables[source.table], source.number);
}

// Only a missing column throws; an empty cell is returned as it is. Inside `Read`, the message
// also gains the row's place.
const ExcelCell& TableRow::Required(std::string_view header) const {
    if (!HasColumn(header))
        throw std::invalid_argument(fmt::format("the column \"{}\" is missing", header));
    return (*this)[header];
}

TablesAhead::TablesAhead(std::span<const char* const> tables, std::span<const Maker> makers)
    : m_tables(tables.begin(), tables.end()) {
    std::vector<std::vector<engine::Json>> sources;
    std::vector<RowMaker> makerOf;
    for (const std::string& table : m_tables) {
        // The JSON is taken here, on the calling thread; only the conversion runs aside.
        sources.push_back(JsonRowsOf(table, true));
        const auto maker = std::ranges::find(makers, table, &Maker::table);
        makerOf.push_back(maker != makers.end() ? maker->make : nullptr);
    }
    // The task owns copies of the names and makers, because `TakeWithMade` clears names in
    // `m_tables` and the object may go before the task ends.
    m_made = engine::RunAside([tables = m_tables, sources = std::move(sources), makerOf]() mutable {
        std::vector<Made> made(tables.size());
        for (std::size_t i = 0; i < tables.size(); ++i) {
            try {
                made[i].rows = RowsFrom(sources[i], tables[i]);
            } catch (...) {
                // The failure is kept for whoever takes this table, so the other tables are still
                // made.
                made[i].failure = std::current_exception();
            }
            sources[i] = {}; // let go of here, not by the thread that takes the rows
            if (!makerOf[i])
                continue;
            for (const TableRow& row : made[i].rows) {
                // Added before the maker runs, so `fromRows` matches `rows` index by index even
                // when a maker throws. A table without a maker has none.
                MadeFromRow& fromRow = made[i].fromRows.emplace_back();
                try {
                    fromRow.made = makerOf[i](row);
                } catch (...) {
                    fromRow.failure = std::current_exception();
                }
            }
        }
        return made;
    });
}

TablesAhead::~TablesAhead() {
    struct Left {
        std::future<std::vector<Made>> made;
        std::vector<Made> rows;
        std::deque<std::vector<TableRow>> takenLater;
    };
    // The shared pointer keeps the task below copyable, which the future inside it is not.
    auto left = std::make_shared<Left>(Left{std::move(m_made), std::move(m_rows), std::move(m_takenLater)});
    // Each waits for the one before, which is long done by then.
    static std::future<void> lettingGo;
    if (lettingGo.valid())
        engine::Waits::Await("tables' rows being let go of", lettingGo);
    lettingGo = engine::RunAside([left = std::move(left)]() mutable {
        // Still valid if no listed table was ever taken; the task may then be running, and its
        // result is waited for before it is freed.
        if (left->made.valid())
            left->made.wait();
        left.reset();
    });
}

TablesAhead::Taken TablesAhead::TakeWithMade(std::string_view table) {
    const auto found = std::ranges::find(m_tables, table);
    // A table taken before has had its name cleared, so it is read afresh here. The test for an
    // empty name keeps it from matching such a cleared entry. The deque keeps earlier results in
    // place as more are added.
    if (table.empty() || found == m_tables.end())
        return {m_takenLater.emplace_back(TableRow::TakeAll(table)), {}};
    // The first listed table waits for all of them; later ones find the rows ready.
    if (m_made.valid())
        m_rows = engine::Waits::Get("tables being made into rows", m_made);
    // Cleared and not erased, since the position also selects the entry in `m_rows`.
    found->clear();
    Made& made = m_rows.at(static_cast<std::size_t>(found - m_tables.begin()));
    if (made.failure)
        std::rethrow_exception(std::exchange(made.failure, nullptr));
    return {made.rows, made.fromRows};
}
