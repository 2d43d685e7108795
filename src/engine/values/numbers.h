#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict, locale-free parsing: white space around the text and a sign are allowed, and nothing else may remain.
// Floats take a decimal point and an exponent, but no group separators. Bools are "true" or "false" in any case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<uint64_t> TryParseULong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing std::invalid_argument.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
uint64_t ParseULong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// The everyday text of a number: 7 significant digits for a float and 15 for a double, without trailing zeros,
// in exponent form when very large or small ("1.5", "3", "1E+15", "1E-05", "NaN", "Infinity").
std::string FloatText(float value);
std::string FloatText(double value);
// The shortest text that reads back as exactly this value.
std::string RoundTripText(float value);
std::string RoundTripText(double value);

// Rounding to a number of decimals: halves go to the even neighbour, or away from zero.
double RoundHalfEven(double value, int decimals = 0);
double RoundHalfAway(double value, int decimals = 0);

// Conversions defined for every input: NaN gives 0 and what is out of range gives the nearest end.
// Use these, not a cast, for any float that comes from data or from a division.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value); // halves to even
int64_t RoundToLong(double value);

// Integer division that throws std::domain_error for a zero divisor, for divisors that come from data.
int64_t CheckedDivide(int64_t dividend, int64_t divisor);
int64_t CheckedRemainder(int64_t dividend, int64_t divisor);

} // namespace engine
