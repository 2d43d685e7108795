#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "core/extensions/enum_utils.h"

#include <string>
#include <vector>

namespace engine {
class Json;
}

// The text of one table cell, with conversions that never fail: what cannot be read gives zero.
class ExcelCell {
public:
    static const ExcelCell Empty;

    ExcelCell() = default;
    explicit ExcelCell(std::string text, std::string header = "(unknown)")
        : cellData(std::move(text)), ColumnHeader(std::move(header)) {}

    // In JSON a cell is a string; a number or a bool reads as its text.
    static ExcelCell FromJson(const engine::Json& json);
    engine::Json ToJson() const;

    bool HasValue() const { return !cellData.empty(); }
    const std::string& String() const { return cellData; }
    const std::string& ToString() const { return cellData; }
    // Cut at commas and trimmed; no parts at all for an empty cell.
    std::vector<std::string> StringArray() const;
    int Int32() const;
    float Float() const;
    // "min,max", or one number for both.
    ::RangeI RangeI() const;
    ::RangeF RangeF() const;
    // "x", "true", "t" or "1", in any case.
    bool Bool() const;
    template <class T>
    T Enum() const {
        return TryParseEnumList<T>(cellData).value_or(T());
    }

    std::string cellData;
    std::string ColumnHeader = "(unknown)";
};

// One row of a table: its cells by column header.
class ExcelRow {
public:
    using Cells = UberDictionary<std::string, ExcelCell>;

    ExcelRow() = default;
    explicit ExcelRow(Cells data, std::string resourceName = {})
        : Data(std::move(data)), m_resourceName(std::move(resourceName)) {}

    // A row of a JSON table: one cell for each member.
    static ExcelRow FromJson(const engine::Json& json);

    // An empty cell when the row has no such column.
    const ExcelCell& operator[](std::string_view header) const { return Data[header]; }
    bool HasColumn(std::string_view header) const { return Data.Contains(header); }
    const std::string& ResourceName() const { return m_resourceName; }
    std::string ToString() const;

    Cells Data;

private:
    std::string m_resourceName;
};
