#include "engine/locale/locale.h"

#include "engine/system/preferences.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"

#include <fmt/format.h>
#include <thread>

using namespace engine;

namespace {

using LocaleTest = EngineTest;

TEST_F(LocaleTest, WhatALanguageLacksFallsBackToEnglish) {
    if (LanguagesAreShared())
        GTEST_SKIP() << "another test in this process reads the languages, which are read once a process";
    UseScratchContent({{"text/locales.json", R"(["en", "fr", "de", "nl"])"},
                       {"text/en/a.json", R"({"Yes": "yes"})"},
                       {"text/en/b.json", R"({"No": "no"})"},
                       {"text/fr/a.json", R"({"Yes": "oui"})"},
                       {"text/de/a.json", R"({"No": "nein", "Yes": "ja"})"},
                       {"text/nl/a.json", R"({"No": "nee", "Yes": "ja", "Zo": "zo"})"}});
    // Counted where the end of the test, which chooses English again while the test is still listening, can count too.
    const auto changes = std::make_shared<int>(0);
    Locale::Changed().Subscribe(this, [changes] { ++*changes; });
    for (const char* code : {"fr", "fr", "xx"})
        Locale::Select(code);

    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(Locale::Text("Yes"), "oui");
    EXPECT_EQ(Locale::Text("Yes", "en"), "yes");
    EXPECT_EQ(Locale::Text("No"), "no");
    EXPECT_EQ(Locale::Text("Maybe"), "");
    // Languages of the same terms and of others side by side.
    for (const char* code : {"en", "de", "nl", "fr", "de"}) {
        const std::string language = code;
        EXPECT_EQ(Locale::Text("No", code), language == "de" ? "nein" : language == "nl" ? "nee" : "no") << code;
        EXPECT_EQ(Locale::Text("Zo", code), language == "nl" ? "zo" : "") << code;
    }
}

TEST_F(LocaleTest, ATermOfSeveralFilesKeepsTheFirstFilesText) {
    if (LanguagesAreShared())
        GTEST_SKIP() << "another test in this process reads the languages, which are read once a process";
    UseScratchContent({{"text/locales.json", R"(["en"])"},
                       {"text/en/a.json", R"({"Zebra": "zebra", "Yes": "yes", "Apple": "apple"})"},
                       {"text/en/b.json", R"({"Yes": "aye", "Bee": "bee", "Empty": ""})"},
                       {"text/en/c.json", R"({"Cat": "cat", "Apple": "apple"})"}});

    for (const auto& [term, text] : std::map<std::string, std::string>{
             {"Yes", "yes"}, {"Apple", "apple"}, {"Bee", "bee"}, {"Cat", "cat"}, {"Zebra", "zebra"}, {"Empty", ""}})
        EXPECT_EQ(Locale::Text(term), text) << term;
    EXPECT_TRUE(Locale::HasTerm("Empty"));
    EXPECT_FALSE(Locale::HasTerm("Dog"));
    EXPECT_EQ(Locale::Terms(), (std::vector<std::string>{"Apple", "Bee", "Cat", "Empty", "Yes", "Zebra"}));
}

TEST_F(LocaleTest, StartsInTheSystemsLanguageUntilThePlayerChooses) {
    for (const auto& [system, expected] : std::map<std::string, std::string>{
             {"pt-BR", "pt"}, {"zh-TW", "zh-Hant"}, {"zh-CN", "zh-Hans"}, {"fi-FI", "en"}, {"!?", "en"}}) {
        Locale::Restore(system);
        EXPECT_EQ(Locale::Selected(), expected) << system;
    }
    Locale::Select("th");
    Locale::Restore("de");
    EXPECT_EQ(Locale::Selected(), "th");
}

// Chosen while the others are being read ahead, as the settings open long after the game's own language was read, a
// language is read before those that the thread has not come to, so that the frames after the choice have its texts:
// last in the list, it was read after all of them.
TEST_F(LocaleTest, ALanguageChosenWhileTheOthersAreReadAheadIsReadNext) {
    if (LanguagesAreShared())
        GTEST_SKIP() << "another test in this process reads the languages, which are read once a process";
    constexpr int kLanguages = 40;
    std::map<std::string, std::string> files;
    std::vector<std::string> codes;
    for (int language = 0; language < kLanguages; ++language) {
        const std::string code = fmt::format("l{:02}", language);
        std::string texts = "{";
        for (int term = 0; term < 3000; ++term)
            texts += fmt::format("{}\"Term{}\": \"{} text of the term {}\"", term ? ", " : "", term, code, term);
        files[fmt::format("text/{}/a.json", code)] = texts + "}";
        codes.push_back(code);
    }
    files["text/locales.json"] = fmt::format("[\"en\", \"{}\"]", fmt::join(codes, "\", \""));
    files["text/en/a.json"] = R"({"Term0": "en text of the term 0"})";
    UseScratchContent(files);
    const std::string& chosen = codes.back();

    Locale::ReadAhead();
    while (!Locale::IsReady(Locale::Selected()))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    EXPECT_TRUE(std::ranges::all_of(codes, [](const std::string& code) { return Locale::IsReady(code); }));
    Locale::ReadOthersAhead();
    Locale::Select(chosen);
    while (!Locale::IsReady(chosen))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    const auto ready = std::ranges::count_if(codes, [](const std::string& code) { return Locale::IsReady(code); });

    EXPECT_LT(ready, kLanguages / 2);
    EXPECT_EQ(Locale::Text("Term7"), "l39 text of the term 7");
    // One that the thread has not come to is read where it is wanted, and one that it has read is taken as it is.
    for (const std::string& code : {codes[kLanguages - 2], codes[0]})
        EXPECT_EQ(Locale::Text("Term2999", code), code + " text of the term 2999") << code;
}

} // namespace
