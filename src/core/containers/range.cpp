/*
 * Reads ranges from table cells, draws from them and prints them; both types parse a cell as a
 * two-part vector whose x becomes Min and y becomes Max.
 */
#include "core/containers/range.h"

#include "core/globals/globals.h"

RangeI RangeI::FromField(std::string_view text) {
    engine::Vector2Int ends;
    engine::ParseField(text, ends);
    return {ends.x, ends.y};
}

int RangeI::Random() const {
    return Globals::RandomInt(Min, Max);
}

// The product loses its fraction before Min is added: for 3 to 6, a percent of 0.5 gives 3 + 1 =
// 4.
int RangeI::GetValueAtPercentOfRange(float percent) const {
    return Min + engine::TruncateToInt(Length() * percent);
}

std::string RangeI::ToString() const {
    return engine::Format("RangeI: [{0}, {1}]", Min, Max);
}

std::string RangeI::ToReadableString() const {
    return Min == Max ? engine::ToText(Min) : engine::Format("{0}-{1}", Min, Max);
}

RangeF RangeF::FromField(std::string_view text) {
    Vector2 ends;
    engine::ParseField(text, ends);
    return {ends.x, ends.y};
}

float RangeF::Random() const {
    return Globals::Random(Min, Max);
}

std::string RangeF::ToString() const {
    return engine::Format("RangeF: ({0}, {1})", Min, Max);
}
