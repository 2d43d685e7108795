/*
 * Converts the text of table cells to numbers, ranges, lists and flags, and builds rows from JSON.
 * A cell stores its text and each conversion parses it afresh, so nothing has to be kept in step
 * when cellData changes.
 */
#include "core/formats/excel_cell.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"

namespace {

constexpr char k_splitListChars = ',';

template <class Range, class Parse>
Range ParseRange(std::string_view text, Parse parse) {
    // "3,7" gives two parts; "5" gives one, which is both front and back, so the range runs from 5
    // to 5.
    const auto parts = engine::SplitN(text, k_splitListChars, 2);
    const auto min = parse(parts.front());
    const auto max = parse(parts.back());
    // One unreadable end discards both, and the default range is returned.
    return min && max ? Range(*min, *max) : Range();
}

} // namespace

const ExcelCell ExcelCell::Empty;

ExcelCell ExcelCell::FromJson(const engine::Json& json) {
    return ExcelCell(json.AsString());
}

engine::Json ExcelCell::ToJson() const {
    return cellData;
}

std::vector<std::string> ExcelCell::StringArray() const {
    if (!HasValue())
        return {};
    auto parts = engine::Split(cellData, k_splitListChars);
    for (std::string& part : parts)
        part = engine::Trim(part);
    return parts;
}

int ExcelCell::Int32() const {
    return engine::TryParseInt(cellData).value_or(0);
}

float ExcelCell::Float() const {
    return engine::TryParseFloat(cellData).value_or(0);
}

RangeI ExcelCell::RangeI() const {
    // Inside the class RangeI names the method, so the type needs the leading colons.
    return ParseRange<::RangeI>(cellData, engine::TryParseInt);
}

RangeF ExcelCell::RangeF() const {
    return ParseRange<::RangeF>(cellData, engine::TryParseFloat);
}

bool ExcelCell::Bool() const {
    const std::string word = engine::ToLower(engine::Trim(cellData));
    return word == "x" || word == "true" || word == "t" || word == "1";
}

ExcelRow ExcelRow::FromJson(const engine::Json& json) {
    ExcelRow row;
    for (const auto& [header, value] : json.Members())
        row.Data.Add(header, ExcelCell::FromJson(value));
    return row;
}

std::string ExcelRow::ToString() const {
    int filled = 0;
    std::string cells;
    for (const auto& [header, cell] : Data) {
        // Cells without text are still listed but not counted as filled.
        filled += cell.HasValue() ? 1 : 0;
        cells += engine::Format("[{0}: {1}]", engine::ToUpper(header), cell);
    }
    return engine::Format("({0} of {1} filled){2}", filled, Data.Count(), cells);
}
