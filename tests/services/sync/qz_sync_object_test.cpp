/*
 * Pins down the sync tree's JSON text and the rules for reading it back, since saved data depends
 * on both directions agreeing. The tree is written to compact ASCII and rebuilt from it, lists are
 * trees keyed by index, and TreeTextWriter must give the same text without building a tree. The
 * last tests cover the mirrors' key names and the reading of server dates.
 */
#include "services/sync/qz_sync_utils.h"
#include "services/sync/server_utils.h"
#include "services/sync/sync_mirrors.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SyncTree, WritesCompactAsciiInTheOrderOfFirstSetting) {
    QzSyncObject tree;
    tree.SetValue(3, 0);
    tree.SetValue(-1, 2.5f);
    tree.SetValue(2, true);
    tree.SetValue("text", "a\"b\tc/\\ é🌱\x7f");
    tree.SetValue(4, QzSyncObject());
    tree.SetValue(5, UINT64_MAX);
    // Setting key 3 again replaces the 0 but keeps its first place in the text. The whole float
    // 8.0 is written without a fraction.
    tree.SetValue(3, 8.0f);

    // The unsigned 64-bit value is written as a quoted text. The plant sign lies beyond 16 bits
    // and so becomes the surrogate pair d83c, df31; the slash stays unescaped.
    const std::string text =
        R"({"3":8,"-1":2.5,"2":true,"text":"a\"b\tc/\\ \u00e9\ud83c\udf31\u007f","4":{},"5":"18446744073709551615"})";
    EXPECT_EQ(tree.ToString(), text);
    EXPECT_EQ(QzSyncObject(text).ToString(), text);
    EXPECT_EQ(QzSyncObject(text).GetString("text"), "a\"b\tc/\\ é🌱\x7f");
    EXPECT_EQ(QzSyncObject(text).GetULong(5), UINT64_MAX);
}

TEST(SyncTree, WritesOneOfEachTypeAndListsByIndex) {
    QzSyncObject tree;
    tree.SetValue(0, 3);
    tree.SetValue(1, 2.5f);
    tree.SetValue(2, true);
    tree.SetValue(3, "a\"b\tc");
    tree.SetValue(4, QzSyncObject());
    EXPECT_EQ(tree.ToString(), R"({"0":3,"1":2.5,"2":true,"3":"a\"b\tc","4":{}})");
    EXPECT_EQ(QzSyncUtils::SerializeList(std::vector<int>{5, 6}).ToString(), R"({"0":5,"1":6})");
}

TEST(SyncTree, GettersParseTextButBoolsMustBeBools) {
    // Key 1 is given twice on purpose: the later 9 wins over the 8.
    const QzSyncObject tree(
        R"( { "0": 2.5, "1": 8, "2": "True", "3": 4000000000, "4": 1E-05, "5": null, "6": true, "1": 9 } )");
    // A getter that cannot parse the stored number gives 0 and does not round: 2.5 as an int is 0,
    // not 2.
    EXPECT_EQ(tree.GetInt(0), 0);
    EXPECT_EQ(tree.GetFloat(0), 2.5f);
    EXPECT_EQ(tree.GetFloat(1), 9);
    // A text is never taken for a bool, not even True, though a stored bool does read back as that
    // text. A missing key gives false without throwing.
    EXPECT_THROW(tree.GetBool(2), SyncCastError);
    EXPECT_EQ(tree.GetLong(3), 0);
    EXPECT_EQ(tree.GetFloat(4), 1E-05f);
    EXPECT_TRUE(tree.ContainsKey(5));
    EXPECT_EQ(tree.GetString(5), "");
    EXPECT_EQ(tree.GetString(6), "True");
    EXPECT_FALSE(tree.GetBool(7));
}

TEST(SyncTree, FloatsComeBackExactlyAndOddOnesDoNotSpoilTheText) {
    for (const float value : {8.104266f, -1.3920093f, 0.1f, 86'400.5f, 1E-05f, 3E+20f, INFINITY, -INFINITY}) {
        QzSyncObject tree;
        tree.SetValue(0, value);
        // JSON has no NaN, yet the text must still parse and the value beside it must survive.
        tree.SetValue(1, NAN);
        EXPECT_TRUE(engine::Json::TryParse(tree.ToString())) << tree.ToString();
        EXPECT_EQ(QzSyncObject(tree.ToString()).GetFloat(0), value);
    }
}

TEST(SyncTree, MalformedTextLeavesAnEmptyTree) {
    const std::string whole = R"({"0":{"a":[1,"b\n"]},"1":false})";
    // The last text opens 100,000 arrays, so a reader that recursed without a limit would run out
    // of stack.
    std::vector<std::string> texts{"[1,2]", "7", R"({"0" 1})", R"({"0":})", "{\"0\":" + std::string(100'000, '[')};
    // Every proper beginning of the good text is tried, the empty one included.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        texts.push_back(whole.substr(0, length));
    }
    for (const std::string& text : texts) {
        // The tree starts out filled, which shows that a failed read also clears what was there.
        QzSyncObject tree(whole);
        EXPECT_FALSE(tree.ReadFromJson(text)) << text.substr(0, 40);
        EXPECT_TRUE(tree.IsEmpty());
    }
    EXPECT_EQ(QzSyncObject(whole).ToString(), whole);
    // Unlike ReadFromJson, which reports false, the constructor throws on a bad escape.
    EXPECT_THROW(QzSyncObject(R"({"0":"\u12x4"})"), std::invalid_argument);
}

TEST(SyncTree, ChildrenAreCopiesAndListsGoByIndex) {
    const QzSyncObject tree(R"({"0":{"0":5,"2":6},"1":7})");
    // The 99 goes into a copy, so the 5 is still found below.
    tree.GetSyncObject(0).SetValue(0, 99);
    // The list's length is its number of entries, here two. Index 1 is missing and gives 0, and
    // the 6 under key 2 lies past the end.
    EXPECT_THAT(QzSyncUtils::TryDeserializeList<int>(tree, 0), ElementsAre(5, 0));
    EXPECT_EQ(tree.GetUnorderedList().size(), 1U);
    EXPECT_TRUE(tree.GetSyncObject(1).IsEmpty());

    std::vector<int> many(500);
    std::iota(many.begin(), many.end(), 1);
    QzSyncObject large;
    large.SetValue(0, QzSyncUtils::SerializeList(many));
    EXPECT_EQ(QzSyncUtils::TryDeserializeList<int>(QzSyncObject(large.ToString()), 0), many);
}

TEST(SyncTreeText, WritesWhatTheTreeWouldAndNoticesAKeyGivenTwice) {
    TreeTextWriter text;
    text.BeginObject();
    text.Key("a");
    text.Value(SyncValue(3));
    text.Key("b");
    text.BeginObject();
    text.Key("a"); // another object's key
    text.Value(SyncValue("x\ty"));
    text.EndObject();
    text.Key("c");
    text.Value(SyncValue(QzSyncUtils::SerializeList(std::vector<float>{0.5f})));
    text.EndObject();
    EXPECT_FALSE(text.MetRepeatedKey());
    EXPECT_EQ(text.Take(), R"({"a":3,"b":{"a":"x\ty"},"c":{"0":0.5}})");

    // Both in a few keys and in many, which are looked up otherwise.
    for (const int keys : {3, 200}) {
        TreeTextWriter repeated;
        repeated.BeginObject();
        for (int key = 0; key < keys; ++key) {
            repeated.Key(std::to_string(key));
            repeated.Value(SyncValue(key));
        }
        EXPECT_FALSE(repeated.MetRepeatedKey()) << keys;
        // Half of 3 is key 1 and half of 200 is key 100, both written before. The repeat is
        // noticed at the key, ahead of its value.
        repeated.Key(std::to_string(keys / 2));
        EXPECT_TRUE(repeated.MetRepeatedKey()) << keys;
    }
}

TEST(SyncMirrors, NameTheirKeys) {
    EXPECT_EQ(SyncData_Level().GetKeyString("3"), "Camera");
    EXPECT_EQ(SyncData_Player().GetKeyString("55"), "ShopSaveData");
    // A number without a name comes back as it is, whereas a word that names nothing throws.
    EXPECT_EQ(SyncData_Timer().GetKeyString("9"), "9");
    EXPECT_THROW(SyncData_Timer().GetKeyString("Nothing"), std::invalid_argument);
    // An empty section does not count as data; it needs at least one entry.
    EXPECT_FALSE(SyncData_Level::HasData(QzSyncObject(R"({"2":{}})")));
    EXPECT_TRUE(SyncData_Level::HasData(QzSyncObject(R"({"2":{"1":{}}})")));
}

TEST(ServerUtils, ServerDatesAreUtc) {
    using engine::DateTime;
    // The device is put five hours off UTC so that any use of local time would show in the
    // results.
    engine::DeviceClock::SetTimeZone(engine::TimeSpan(5, 0, 0));
    // The offset is taken off, so 12:00 at +02:00 is 10:00. Without one the text is read as UTC
    // already.
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2026-03-07T12:00:00+02:00"), DateTime(2026, 3, 7, 10));
    EXPECT_EQ(ServerUtils::ToServerUTCTime("2026-03-07 12:00:00"), DateTime(2026, 3, 7, 12));
    // No text and unreadable text differ: the first gives the Unix epoch, the second the least
    // date.
    EXPECT_EQ(ServerUtils::ToServerUTCTime(""), DateTime::UnixEpoch());
    EXPECT_EQ(ServerUtils::ToServerUTCTime("soon"), DateTime::MinValue());
    engine::DeviceClock::Reset();
}
