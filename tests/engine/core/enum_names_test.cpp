/*
 * Turns enum values into text and back through one enum with a negative value, a gap and two names
 * alike but for case. A trailing underscore is left out of the text, and a value without a name
 * goes by its number.
 */
#include "engine/core/enum_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Spelt in no order of their names, with one name twice over but for its case, and one value that has no name.
enum class Kind { Zebra = -2, apple, Mango, APPLE, Kiwi_ = 3, Fig = 5 };

TEST(EnumNames, FindsEachNameAndNumber) {
    // Values count on from -2, so apple is -1, Mango 0 and APPLE 1, which leaves 2 unnamed: "2"
    // still parses, "2x" does not.
    const std::pair<std::string_view, std::optional<Kind>> cases[] = {
        {"Zebra", Kind::Zebra}, {"apple", Kind::apple},  {"APPLE", Kind::APPLE},  {"Mango", Kind::Mango},
        {"Kiwi", Kind::Kiwi_},  {"Fig", Kind::Fig},      {"5", Kind::Fig},        {"2", static_cast<Kind>(2)},
        {"-2", Kind::Zebra},    {"Kiwi_", std::nullopt}, {"mango", std::nullopt}, {"Figs", std::nullopt},
        {"", std::nullopt},     {"Apple", std::nullopt}, {"2x", std::nullopt}};
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(ParseEnum<Kind>(text), kind) << text;
}

TEST(EnumNames, IgnoringCaseTakesTheFirstValueOfAName) {
    EXPECT_EQ(ParseEnum<Kind>("Apple", true), Kind::apple);
    // Even the exact spelling of APPLE, 1, gives apple, -1, which is declared before it.
    EXPECT_EQ(ParseEnum<Kind>("APPLE", true), Kind::apple);
    EXPECT_EQ(ParseEnum<Kind>("mANGO", true), Kind::Mango);
    EXPECT_EQ(ParseEnum<Kind>("kiwi", true), Kind::Kiwi_);
    EXPECT_EQ(ParseEnum<Kind>("pear", true), std::nullopt);
}

TEST(EnumNames, NamesEachValueOrGivesItsNumber) {
    EXPECT_EQ(EnumName(Kind::Zebra), "Zebra");
    EXPECT_EQ(EnumName(Kind::Kiwi_), "Kiwi");
    EXPECT_EQ(EnumName(Kind::Fig), "Fig");
    EXPECT_EQ(EnumName(static_cast<Kind>(2)), "2");
    EXPECT_EQ(EnumName(static_cast<Kind>(200)), "200");
    EXPECT_EQ(EnumValues<Kind>().size(), 6u);
}

} // namespace
} // namespace engine
