#include "engine/values/word_filter.h"

#include <gtest/gtest.h>

namespace {

using engine::WordFilter;

TEST(WordFilterTest, ReducesDisguisesToPlainLetters) {
    EXPECT_EQ(WordFilter::Reduce("H3.ck"), "heck");
    EXPECT_EQ(WordFilter::Reduce("!@0123456789"), "iaoizeastbgg");
    EXPECT_EQ(WordFilter::Reduce("a b-c_d.e"), "a b-cde");
    EXPECT_EQ(WordFilter::Reduce("Ромашка"), "");
    EXPECT_EQ(WordFilter::Reduce("Café 🌸"), "caf ");
    EXPECT_EQ(WordFilter::Reduce("a\xff\xc3"
                                 "b"),
              "ab"); // broken characters are dropped too
}

TEST(WordFilterTest, FindsBlockedFragmentsAndSparesAllowedWords) {
    const WordFilter filter({"ass", "heck", "zz", "do-no"}, {"grass"});
    struct Case {
        const char* text;
        bool profane;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"H3.ck", true},    // a digit and a dot in disguise
             {"Glass", true},    // a fragment inside a word
             {"grass", false},   // exactly an allowed word
             {"grasses", true},  // one letter more is tested as usual
             {"as", false},      // shorter than three
             {"zz", false},      // a two-letter entry alone
             {"azz", true},      // inside three letters it counts
             {"h_e_c_k", true},  // dropped characters do not part a word
             {"he ck", false},   // a space does
             {"do-not", true},   // unless the entry holds it
             {"Ромашка", false}, // nothing left to test
             {"", false},
         })
        EXPECT_EQ(filter.IsProfane(each.text), each.profane) << each.text;
}

TEST(WordFilterTest, ChatMatchesWholeWordsAsTyped) {
    const WordFilter filter({"heck", "h3ck"}, {});
    EXPECT_TRUE(filter.IsLimitChat("oh HECK no"));
    EXPECT_TRUE(filter.IsLimitChat("h3ck"));
    EXPECT_FALSE(filter.IsLimitChat("oh heck, no"));
    EXPECT_FALSE(filter.IsLimitChat("heckle"));
    EXPECT_FALSE(filter.IsLimitChat(""));
}

TEST(WordFilterTest, ReadsOneLowerCaseWordALine) {
    EXPECT_EQ(WordFilter::ReadList("# a note\nHeck\n\n  darn \r\n#more\n"), (std::vector<std::string>{"heck", "darn"}));
}

} // namespace
