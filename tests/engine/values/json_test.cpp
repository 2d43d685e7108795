/*
 * Pins down how JSON text is parsed, written, read with fallbacks and copied. Parsing throws on
 * malformed text, whereas the typed getters give a fallback for a value that is absent or does not
 * fit.
 */
#include "engine/values/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Json, TextSurvivesARoundTripInOrder) {
    const std::string text = R"({"z":[1,2.0,0.1,null,true],"a":{},"big":18446744073709551615,"s":"é\n\"\u0001"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The float is written by its own shortest form; widened to double first, it would show digits
    // beyond 0.1.
    EXPECT_EQ(Json::Object({{"f", 0.1f}, {"l", Json::Array({1})}}).Dump(2),
              "{\n  \"f\": 0.1,\n  \"l\": [\n    1\n  ]\n}");
}

// A text is written in runs between the characters that it escapes, wherever those stand, and broken UTF-8 is mended.
TEST(Json, WritesEscapesWhereverTheyStandAndMendsBrokenText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"\"quoted\"", R"("\"quoted\"")"},
        {"a\\b\tc\x1f", R"("a\\b\tc\u001f")"},
        {std::string("\0\b\f\n\r", 5), R"("\u0000\b\f\n\r")"},
        {"{\"k\":\"v\"}\n", R"("{\"k\":\"v\"}\n")"},
        {"a\xE2\x82z\"", "\"a\uFFFDz\\\"\""},
    };
    for (const auto& [value, written] : cases)
        EXPECT_EQ(Json(value).Dump(), written) << written;
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // A million open brackets must end in JsonError, not in an exhausted stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":1} x"), std::string(1'000'000, '[')})
        EXPECT_THROW(Json::Parse(text), JsonError);
}

TEST(Json, ReadsLenientlyAndNeverInserts) {
    Json json = Json::Parse(R"({"n":"12","r":2.5,"huge":3e10,"nothing":null,"Days":{"3":[1,2]}})");
    EXPECT_EQ(json.GetInt("n"), 12);
    EXPECT_EQ(json.GetInt("r"), 2);
    EXPECT_EQ(json.GetInt("huge", -1), -1);
    EXPECT_EQ(json.GetString("nothing", "none"), "none");
    // Indexing through absent members yields an empty value at every step, and the count below
    // shows that nothing was added.
    EXPECT_EQ(json["a"][3]["b"].AsInt(7), 7);
    EXPECT_EQ(json.Count(), 5);

    OrderedMap<int, std::vector<int>> days;
    // The member is stored as "Days", so this lookup ignores case.
    EXPECT_TRUE(json.Read("days", days));
    EXPECT_FALSE(json.Read("n", days));
    EXPECT_EQ(Json(days), json["Days"]);
}

TEST(Json, CopiesAreDeepAndMayComeFromWithin) {
    Json json = Json::Parse(R"({"a":{"b":1}})");
    const Json before = json;
    json.GetOrAdd("a").Set("b", 2);
    // The assigned value lives inside the object it replaces, so it must be taken out before the
    // old contents go.
    json = json["a"];
    EXPECT_EQ(json.Dump(), R"({"b":2})");
    EXPECT_EQ(before["a"].GetInt("b"), 1);
}

} // namespace
} // namespace engine
