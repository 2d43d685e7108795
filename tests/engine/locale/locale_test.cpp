#include "engine/locale/locale.h"

#include "engine/system/preferences.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

using LocaleTest = EngineTest;

// Waits for the languages read ahead to have been read.
void WaitUntilRead(std::initializer_list<std::string_view> codes) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::ranges::all_of(codes, Locale::IsReady) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(LocaleTest, WhatALanguageLacksFallsBackToEnglish) {
    UseScratchContent({{"text/locales.json", R"(["en", "fr"])"},
                       {"text/en/a.json", R"({"Yes": "yes"})"},
                       {"text/en/b.json", R"({"No": "no"})"},
                       {"text/fr/a.json", R"({"Yes": "oui"})"}});
    int changes = 0;
    Locale::Changed().Subscribe(this, [&] { ++changes; });
    for (const char* code : {"fr", "fr", "xx"})
        Locale::Select(code);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Locale::Text("Yes"), "oui");
    EXPECT_EQ(Locale::Text("Yes", "en"), "yes");
    EXPECT_EQ(Locale::Text("No"), "no");
    EXPECT_EQ(Locale::Text("Maybe"), "");
}

// The languages read ahead for a choice are let go of once it is made: one not chosen is read afresh when it is next
// wanted, while the chosen one and English are kept as they were read.
TEST_F(LocaleTest, LetsGoOfTheLanguagesNotChosen) {
    UseScratchContent({{"text/locales.json", R"(["en", "fr", "de"])"},
                       {"text/en/a.json", R"({"Yes": "yes"})"},
                       {"text/fr/a.json", R"({"Yes": "oui"})"},
                       {"text/de/a.json", R"({"Yes": "ja"})"}});
    Locale::ReadSelectedAhead();
    Locale::ReadAllAhead();
    WaitUntilRead({"en", "fr", "de"});
    Locale::Select("fr");
    EXPECT_EQ(Locale::Text("Yes"), "oui");
    EXPECT_EQ(Locale::Text("Yes", "de"), "ja");

    Locale::KeepOnlySelected();
    UseScratchContent({{"text/en/a.json", R"({"Yes": "yes, again"})"},
                       {"text/fr/a.json", R"({"Yes": "oui, encore"})"},
                       {"text/de/a.json", R"({"Yes": "ja, wieder"})"}});
    EXPECT_EQ(Locale::Text("Yes"), "oui");
    EXPECT_EQ(Locale::Text("Yes", "en"), "yes");
    EXPECT_EQ(Locale::Text("Yes", "de"), "ja, wieder");

    // Read ahead again for another choice, the others come back as they now are.
    Locale::ReadAllAhead();
    WaitUntilRead({"en", "fr", "de"});
    Locale::Select("de");
    Locale::KeepOnlySelected();
    EXPECT_EQ(Locale::Text("Yes"), "ja, wieder");
    EXPECT_EQ(Locale::Text("Yes", "fr"), "oui, encore");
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

} // namespace
