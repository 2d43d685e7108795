/*
 * Stands in for table reading with bodies that read no table: each passes the same label to
 * engine::Pending, and those with a result return an empty one. ForEach and Read never call the
 * function they are given.
 */
#include "data/definitions/table_row.h"

#include "engine/core/pending.h"

std::vector<TableRow> TableRow::TakeAll(std::string_view) {
    engine::Pending("data: definitions and loot");
    return {};
}

void TableRow::ForEach(std::string_view, const std::function<void(const TableRow&)>&) {
    engine::Pending("data: definitions and loot");
}

void TableRow::Read(const std::function<void(const TableRow&)>&) const {
    engine::Pending("data: definitions and loot");
}

void TableRow::Report(std::string_view) const {
    engine::Pending("data: definitions and loot");
}

std::string TableRow::Place() const {
    engine::Pending("data: definitions and loot");
    return {};
}

const ExcelCell& TableRow::Required(std::string_view) const {
    engine::Pending("data: definitions and loot");
    // Static because the method returns a reference, which must outlive the call.
    static ExcelCell neutral{};
    return neutral;
}
