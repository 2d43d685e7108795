#include "data/definitions/table_row.h"

#include "engine/log.h"
#include "platform/config/config_service.h"

namespace {

std::vector<TableRow> RowsOf(std::string_view table, bool consume) {
    std::vector<engine::Json> source;
    ConfigService::TryGetValue(table, source, consume);

    std::vector<TableRow> rows;
    rows.reserve(source.size());
    for (const engine::Json& json : source)
        rows.push_back({ExcelRow(ExcelRow::FromJson(json).Data, std::string(table)), engine::CountOf(rows) + 1});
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

const ExcelCell& TableRow::Required(std::string_view header) const {
    if (!HasColumn(header))
        throw std::invalid_argument(fmt::format("the column \"{}\" is missing", header));
    return (*this)[header];
}
