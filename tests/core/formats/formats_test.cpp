/*
 * Pins down the text and binary formats that the game reads and writes: lenient JSON, the save
 * stream and the text tables with their cells. JSON is checked by writing back what was read, and
 * by comparing its direct conversion with a parse of its own text. The save stream is checked byte
 * for byte, then with lengths that its data cannot fill. Table cells turn bad input into default
 * values, while a malformed table file ends the load with a logged error.
 */
#include "core/formats/custom_json.h"
#include "core/formats/excel_text_database.h"
#include "core/formats/qz_binary.h"
#include "engine/assets/content.h"
#include "engine/values/json.h"
#include "support/engine_test.h"
#include "support/fuzz_targets.h"
#include "support/scratch_content.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::StrEq, testing::ThrowsMessage;

TEST(CustomJson, ReadsLenientlyAndWritesCompactly) {
    // Doubled commas, comments and trailing text are passed over. A broken inner list becomes null
    // and ends the outer one, while an unclosed object makes the whole result null. A repeated key
    // keeps its first place with its last value, and the unknown escape \q vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1, "b":[true,null,2.5],,"c":"x"})", R"({"a":1,"b":[true,null,2.5],"c":"x"})"},
        {"# note\n// more\n[3.0, 1.5e2] trailing", "[3,150]"},
        {"[[abc],1]", "[null]"},
        {"[1:2]", "null"},
        {R"({"a":1)", "null"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"("a\qc\/\u00e9\ud83c\udf31)", R"("ac/\u00e9\ud83c\udf31")"},
        {"", "null"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(CustomJSON::Serialize(CustomJSON::Deserialize(text)), written) << text;
    EXPECT_EQ(CustomJSON::Serialize("é\n", false), "\"é\\n\"");
}

TEST(CustomJson, ReportsWhatItCannotOmit) {
    // The hundred thousand open brackets must end in an exception and not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{"1e5", "-", R"("\u12")", std::string(100'000, '[')})
        EXPECT_THROW(CustomJSON::Deserialize(text, true), std::invalid_argument);
    // Counted from one, column 6 of the second line is the comma after "oops". The message repeats
    // that line with its leading space, and \r\n counts as one line end.
    EXPECT_THAT([] { CustomJSON::Deserialize("[1,\r\n oops, 2]", false); },
                ThrowsMessage<std::invalid_argument>(StrEq("Invalid JSON: (2:6)  oops, 2]")));
}

TEST(CustomJson, NodesConvertAndChange) {
    CustomJSONObject node = CustomJSON::Deserialize(R"({"b":2.5,"a":null,"t":" TRUE ","big":3000000000})");
    EXPECT_EQ(node.GetInt("b"), 2);
    EXPECT_EQ(node.GetInt("a", 9), 9);
    EXPECT_TRUE(node.GetBool("t"));
    // Three billion is more than an int can hold, so the conversion throws and does not wrap.
    EXPECT_THROW(node.GetInt("big"), std::out_of_range);
    EXPECT_TRUE(node["b"].Equals(node.Clone()["b"]));
    // An integer and a floating-point number differ even when their values are equal.
    EXPECT_FALSE(CustomJSONObject(1).Equals(1.0));

    CustomJSONObject list = CustomJSONObject::CreateList();
    node.Remove("b");
    node.Add("c", list);
    // The list is changed after it was added, and node shows the change, so both share one list.
    // Setting index 2 of an empty list fills 0 and 1 with null. The new key "c" is written first,
    // where the removed "b" stood.
    list.Set(2, 'x');
    EXPECT_THAT(node.ToString(), testing::StartsWith(R"({"c":[null,null,"x"],"a":null)"));
}

void ExpectJsonAsItsText(const CustomJSONObject& node, const std::string& name) {
    EXPECT_EQ(TypedJson(CustomJSON::ToJson(node)), TypedJson(engine::Json::Parse(CustomJSON::Serialize(node)))) << name;
}

TEST(CustomJson, BecomesTheJsonThatItsTextReadsAs) {
    for (const char* text : {R"({"a":1,"b":[true,null,2.5,-0.0],"c":"x\u00e9\ud83c\udf31","d":{}})",
                             "[3.0, 1.5e2, 0.1234567890123456789, 12345678901234567.0, 1.0e300, -7]",
                             R"({"a":1,"b":2,"a":3})", R"({"nul\u0000":"\t\"\\"})", "[]"})
        ExpectJsonAsItsText(CustomJSON::Deserialize(text), text);
    CustomJSONObject built = CustomJSONObject::CreateDict();
    built.Set("float", 0.1f);
    // Neither the key nor the value is valid UTF-8: \xff never occurs in it, and \xc3 needs a
    // continuation byte that "(" is not. Both ways to JSON must treat them alike.
    built.Set("broken \xff", std::string("\xc3("));
    ExpectJsonAsItsText(built, "built");
}

class ShippedConfigs : public EngineTest {};

TEST_F(ShippedConfigs, BecomeTheJsonThatTheirTextReadsAs) {
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::content::Path("match3_configs"))) {
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        ExpectJsonAsItsText(CustomJSON::Deserialize(text.str()), file.path().filename().string());
        ++files;
    }
    // Guards against a folder with too few files, for which the loop would pass without checking
    // much.
    EXPECT_GT(files, 60);
}

TEST(SaveStream, IsByteExactAndReadsBack) {
    QzBinaryWriter writer;
    writer.Write(int16_t{-2});
    writer.Write("é");
    writer.Write(Vector2(1, -2));
    writer.Write(std::vector<int8_t>{-1});
    writer.Write(std::string(128, 'a'));
    // Numbers are little-endian: feff is -2, 0000803f is 1.0 and 000000c0 is -2.0. The text is its
    // byte count 02, then c3a9. The list is a 00 byte, the four-byte count 01000000 and its
    // element ff. Then 8001 is the length 128, and 61 the first "a".
    EXPECT_THAT(engine::ToHex(writer.Data()), testing::StartsWith("feff02c3a90000803f000000c00001000000ff800161"));

    // Values have to be read in the order and with the types they were written, and reading past
    // the end throws.
    QzBinaryReader reader(writer.Data());
    EXPECT_EQ(reader.Read<int16_t>(), -2);
    EXPECT_EQ(reader.Read<std::string>(), "é");
    EXPECT_EQ(reader.Read<Vector2>(), Vector2(1, -2));
    EXPECT_THAT(reader.ReadList<int8_t>(), ElementsAre(-1));
    EXPECT_EQ(reader.Read<std::string>().size(), 128u);
    EXPECT_THROW(reader.Read<bool>(), std::runtime_error);
}

TEST(SaveStream, LengthsAndEmptyValuesTakeTheirFixedBytes) {
    const auto hex = [](const auto& value) {
        QzBinaryWriter writer;
        writer.Write(value);
        return engine::ToHex(writer.Data());
    };
    EXPECT_EQ(hex(""), "00");
    EXPECT_EQ(hex(static_cast<const char*>(nullptr)), "00");
    // A text's length takes seven bits per byte, lowest first, with the high bit set while more
    // follow: 127 is 7f and 128 is 80 01. It counts bytes, so three "é" make 6.
    EXPECT_EQ(hex(std::string(127, 'a')).substr(0, 2), "7f");
    EXPECT_EQ(hex(std::string(128, 'a')).substr(0, 4), "8001");
    EXPECT_EQ(hex("ééé").substr(0, 2), "06");
    EXPECT_EQ(hex(std::vector<std::string>()), "0000000000");
    EXPECT_EQ(hex(Vector2(0.5f, 2)), "0000003f00000040");
    EXPECT_EQ(QzBinaryReader(*engine::FromHex("02")).Read<bool>(), true);
}

TEST(SaveStream, DistrustsStoredLengths) {
    const auto reader = [](const char* hex) { return QzBinaryReader(*engine::FromHex(hex)); };
    // These bytes are the length 2147483647 with no text behind it. The next case never ends its
    // length within the five bytes that 32 bits need, and the third promises as many list elements
    // with one byte left.
    EXPECT_THROW(reader("ffffffff07").Read<std::string>(), std::runtime_error);
    EXPECT_THROW(reader("808080808000").Read<std::string>(), std::runtime_error);
    EXPECT_THROW(reader("00ffffff7f00").ReadList<std::string>(), std::runtime_error);
    // The count here is -1, which reads as an empty list.
    EXPECT_TRUE(reader("07ffffffff").ReadList<std::string>().empty());
}

using TextTable = EngineTest;

TEST_F(TextTable, ReadsBothLineEndsWithoutLosingText) {
    // Here d: gives one cell, e: a number of empty cells and m: a cell made of that many following
    // lines. So A is "x", e:0 adds nothing, e:2 passes over B and C, and D takes the last two
    // lines with the line end between them as it stands in the file.
    const std::string lf = "Num Columns: 4\nA\nB\nC\nD\nROW:1\nd:x\ne:0\ne:2\nm:2\nab\ncd\n";
    ExcelTextDatabase table;
    table.AddText(lf, "lf");
    table.AddText(engine::Replace(lf, "\n", "\r\n"), "crlf");
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[0].ToString(), "(2 of 4 filled)[A: x][B: ][C: ][D: ab\ncd]");
    EXPECT_EQ(table.Rows[1].ToString(), "(2 of 4 filled)[A: x][B: ][C: ][D: ab\r\ncd]");
}

TEST_F(TextTable, AMalformedFileEndsTheLoadAndIsReported) {
    // The second row of Bad has two empty cells for one column. The row before it is kept, Good is
    // not read any more, and Missing is passed over without an error.
    UseScratchContent({{"Data/Bad.txt", "Num Columns: 1\nA\nROW:1\nd:kept\nROW:2\ne:2\n"},
                       {"Data/Good.txt", "Num Columns: 1\nA\nROW:1\nd:late\n"}});
    const ExcelTextDatabase table({"Missing", "Bad", "Good"});
    ASSERT_EQ(table.Rows.size(), 1u);
    EXPECT_EQ(table.Rows[0]["A"].String(), "kept");
#ifdef NDEBUG
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/Bad, line 6: more cells than columns")));
#else
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/Bad, line 6: more cells than columns at \"e:2\"")));
#endif
}

enum class Flavour { None, Sweet, Sour, Salty = 4 };

TEST(TableCell, ConversionsNeverFail) {
    EXPECT_THAT(ExcelCell(" a , ,b").StringArray(), ElementsAre("a", "", "b"));
    EXPECT_TRUE(ExcelCell(" X ").Bool());
    EXPECT_FALSE(ExcelCell("01").Bool());
    EXPECT_EQ(ExcelCell("1,5").Float(), 0);
    EXPECT_EQ(ExcelCell("4").RangeI(), RangeI(4, 4));
    // One unreadable half resets both ends of the range to 0, while a single number serves as both
    // ends.
    EXPECT_EQ(ExcelCell("3,x").RangeI(), RangeI(0, 0));
    EXPECT_EQ(ExcelCell("0.5, 2").RangeF(), RangeF(0.5f, 2));
    // Listed names combine, so Sweet 1 and Salty 4 give 5. Case matters: "sour" is not found and
    // gives None.
    EXPECT_EQ(ExcelCell("Sweet, Salty").Enum<Flavour>(), Flavour{5});
    EXPECT_EQ(ExcelCell("sour").Enum<Flavour>(), Flavour::None);
}

} // namespace
