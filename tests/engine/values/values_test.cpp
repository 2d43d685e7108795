/*
 * Covers the value helpers that other code builds on: number parsing and formatting, strings, UTF
 * conversion, ordered containers, seeded random numbers, encodings and regular expressions. The
 * cases sit mostly at the edges, where a plain standard-library call would be undefined, depend on
 * the locale or give another result. Failed parsing and decoding is reported by an empty result, a
 * bad index or pattern by an exception.
 */
#include "engine/values/values.h"

#include "engine/values/encoding.h"
#include "engine/values/guid.h"
#include "engine/values/regex.h"
#include "engine/values/utf.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Numbers, ParsingIsStrict) {
    EXPECT_EQ(TryParseInt(" +12\r"), 12);
    EXPECT_EQ(TryParseDouble("-.5e1"), -5);
    for (const char* text : {"", "-", "+-1", "12a", "1.0", "1,000", "0x10", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"1,5", "inf", "nan", "1e", "1e999"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    // Halves go to the even neighbour, so 2.5 and 3.5 give 2 and 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // A plain cast of NaN or of a value out of range is undefined in C++; here NaN becomes 0 and
    // the rest stops at the nearest limit.
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToLong(INFINITY), INT64_MAX);
}

TEST(Formatting, WritesNumbers) {
    // Fixed formats round halves away from zero on the decimal digits: the double 2.675 lies
    // slightly below its text, yet gives 2.68. A negative that rounds to nothing loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(0.1f), "0.1"},
        {ToText(3.0), "3"},
        {ToText(1e15), "1E+15"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(-1234567, "n0"), "-1,234,567"},
        {ToText(999.5, "N0"), "1,000"},
        {ToText(2.675, "F2"), "2.68"},
        {ToText(0.005, "f2"), "0.01"},
        {ToText(-0.0004, "F2"), "0.00"},
        {ToText(7, "000"), "007"},
        {ToText(1.5f, "0.##"), "1.5"},
        {ToText(0.256, "0%"), "26%"},
        {ToText(10, "X2"), "0A"},
        {Format("{1,3}|{0,-3}|{{0}}|{NAME}|{2}", "a", true), "True|a  |{0}|{NAME}|{2}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Strings, SplitTrimAndCase) {
    EXPECT_THAT(Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a||b|", '|', SplitOptions::RemoveEmpty), ElementsAre("a", "b"));
    EXPECT_THAT(SplitN("a|b|c", '|', 2), ElementsAre("a", "b|c"));
    EXPECT_EQ(Trim("\u3000 é b\t"), "é b");
    // Replaced text is not scanned again: the first two letters become one and the third stays,
    // giving two.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(ToUpper("été"), "ÉTÉ");
    // ASCII and the rest mixed, each mapped by its own rule.
    EXPECT_EQ(ToLower("Level/Ülm_Z9 ÀÉ"), "level/ülm_z9 àé");
    EXPECT_EQ(ToUpper("az@[`{ ß"), "AZ@[`{ ß");
    EXPECT_EQ(UpperFirst("été 3"), "Été 3");
    EXPECT_EQ(UpperFirst("关卡 3"), "关卡 3");
    EXPECT_EQ(UpperFirst(""), "");
}

TEST(Utf, CountsCodeUnitsAndRepairs) {
    EXPECT_EQ(Utf16Length("a\U0001F331"), 3);
    // The emoji takes two UTF-16 units, so a limit of 2 would cut it in half; it is left out
    // whole.
    EXPECT_EQ(Utf16Prefix("a\U0001F331b", 2), "a");
    EXPECT_EQ(ToUtf8(ToUtf16("é\U0001F331")), "é\U0001F331");
    EXPECT_EQ(RepairUtf8("a\xE2\x82z"), "a\uFFFDz");
}

TEST(OrderedMap, KeepsOrderAndCopiesStandAlone) {
    auto map = std::make_unique<OrderedMap<std::string, int>>();
    for (const char* key : {"c", "a", "b"})
        map->Set(key, 1);
    map->Set("c", 2);
    map->Remove("a");
    EXPECT_EQ(map->Get("missing", 7), 7);
    EXPECT_FALSE(map->TryAdd("b", 9));

    OrderedMap<std::string, int> copy = *map;
    // The original is destroyed before the copy is used, so a copy that still pointed into its
    // storage would fail here.
    map.reset();
    copy.GetOrAdd("a") += 5;
    // Setting "c" again kept its place, while "a", removed and then added anew, goes to the end.
    EXPECT_THAT(copy.Keys(), ElementsAre("c", "b", "a"));
    copy.RemoveIf([](const std::string&, int value) { return value == 1; });
    EXPECT_THAT(copy.Values(), ElementsAre(2, 5));
    EXPECT_THROW(copy.At("b"), std::out_of_range);
}

TEST(Random, OneSeedRepeatsEveryGenerator) {
    // This generator exists before any seed is set, so seeding has to reach generators already
    // made, and new GUIDs too.
    Random older;
    const auto run = [&older](uint64_t seed) {
        Random::SetSeed(seed);
        return Format("{0} {1} {2} {3}", older.Next(), Random().Next(), Random::Value(), Guid::NewGuid());
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));

    OrderedSet<int> drawn;
    // The upper bound is excluded: -1, 0 and 1 can be drawn, 2 cannot.
    for (int i = 0; i < 100; ++i)
        drawn.Add(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(-1, 0, 1));
}

TEST(Encoding, MatchesThePublishedVectors) {
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), ToBytes(plain));
    }
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_FALSE(FromBase64(text)) << text;
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(Sha256Hex(AsBytes("abc")), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_EQ(UrlUnescape(UrlEscape("é /%")), "é /%");
}

TEST(Encoding, GzipRefusesDamagedAndOversizedData) {
    const Bytes plain(100'000, 'x');
    const Bytes packed = GzipCompress(plain);
    EXPECT_EQ(GzipDecompress(packed), plain);
    // The limit is one byte less than the unpacked size, so the result is refused rather than cut
    // short.
    EXPECT_FALSE(GzipDecompress(packed, plain.size() - 1));
    EXPECT_FALSE(GzipDecompress(ByteView(packed).first(packed.size() - 1)));
    EXPECT_FALSE(GzipDecompress(plain));
}

TEST(Regex, GivesGroupsAndBytePositions) {
    const auto matches = Regex(R"(([\u4e00-\u9fa5])|(\p{P}))").Matches("a花!");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_THAT(matches[1].Groups, ElementsAre("!", "", "!"));
    // Positions count bytes: one for "a" and three for the Chinese character put the mark at 4.
    EXPECT_EQ(matches[1].Index, 4u);
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

} // namespace
} // namespace engine
