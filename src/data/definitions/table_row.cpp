#include "data/definitions/table_row.h"

#include "engine/log.h"
#include "platform/config/config_service.h"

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

std::vector<TableRow> RowsOf(std::string_view table, bool consume) {
    const std::vector<engine::Json> source = JsonRowsOf(table, consume);
    std::vector<TableRow> rows;
    rows.reserve(source.size());
    for (const engine::Json& json : source)
        rows.push_back(MakeRow(json, std::string(table), engine::CountOf(rows) + 1));
    return rows;
}

} // namespace

std::vector<TableRow> TableRow::TakeAll(std::string_view table) {
    return RowsOf(table, true);
}

std::vector<TableRow> TableRow::CopyAll(std::string_view table) {
    return RowsOf(table, false);
}

void TableRow::ForEach(std::string_view table, const std::function<void(const TableRow&)>& read) {
    for (const TableRow& row : TakeAll(table))
        row.Read(read);
}

void TableRow::Read(const std::function<void(const TableRow&)>& read) const {
    try {
        read(*this);
    } catch (const std::exception& error) {
        throw std::runtime_error(Place() + ": " + error.what());
    }
}

void TableRow::Report(std::string_view problem) const {
    engine::Log::Error("{}: {}", Place(), problem);
}

std::string TableRow::Place() const {
    return fmt::format("{}, row {}", ResourceName(), number);
}

TableRows::TableRows(std::span<const char* const> tables, bool copies) {
    for (const char* table : tables) {
        const int index = engine::CountOf(m_tables);
        m_tables.emplace_back(table);
        int number = 0;
        for (engine::Json& cells : JsonRowsOf(table, !copies))
            m_rows.push_back({index, ++number, std::move(cells)});
    }
}

TableRow TableRows::Row(int index) const {
    const Source& source = m_rows.at(index);
    return MakeRow(source.cells, m_tables[source.table], source.number);
}

const ExcelCell& TableRow::Required(std::string_view header) const {
    if (!HasColumn(header))
        throw std::invalid_argument(fmt::format("the column \"{}\" is missing", header));
    return (*this)[header];
}
