// Every language against English: the same files and terms, no empty text, and the same placeholders, so that a
// translation never drops a number or a name that the game fills in. A language with no folder yet is shown in
// English; the test only names it.

#include "engine/assets/content.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <regex>
#include <set>

namespace {

using Terms = std::map<std::string, std::string>;
// Terms by file name ("hud.json").
using Files = std::map<std::string, Terms>;

// Gives an empty result where the folder has no files, which the callers take as a language not
// yet translated.
Files ReadLanguage(const std::string& code) {
    Files files;
    const std::string folder = "text/" + code + "/";
    for (const std::string& path : engine::content::List(folder, ".json")) {
        // The last argument turns exceptions off: malformed or missing text gives a discarded
        // value, which is no object and is reported below, and the other files are still read.
        const auto json = nlohmann::json::parse(engine::content::ReadText(path).value_or(""), nullptr, false);
        // What follows the folder is the key by which languages are compared: "text/en/hud.json"
        // becomes "hud.json".
        const std::string name = path.substr(folder.size());
        if (!json.is_object()) {
            ADD_FAILURE() << path << " is not a table of terms";
            continue;
        }
        // Made before the terms are read, so that a file with an empty table still counts as
        // present.
        Terms& terms = files[name];
        for (const auto& [term, text] : json.items()) {
            // An entry that is not a text is reported and left out, so the comparison with English
            // will also report it as lacking.
            if (text.is_string())
                terms[term] = text.get<std::string>();
            else
                ADD_FAILURE() << path << ": \"" << term << "\" is not a text";
        }
    }
    return files;
}

// "{0}", "{1}", "{#}", "{NAME}", "{0:P0}" ...
std::set<std::string> Placeholders(const std::string& text) {
    // No brace may stand between the two, so the innermost pair is taken: "{a{0}}" gives "{0}".
    // Being static, the expression is built only once.
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match)
        found.insert(match->str());
    // As a set, the result ignores order and repeats, so a translation may move a placeholder or
    // use it twice.
    return found;
}

// A set is sorted, so equal sets give equal strings, and a failed comparison shows the
// placeholders themselves, such as "{0} {1}" against "none".
std::string Listed(const std::set<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : " ") + name;
    return list.empty() ? "none" : list;
}

// The same files and terms as English, each with a text and English's placeholders.
void ExpectMatchesEnglish(const std::string& code, const Files& language, const Files& english) {
    for (const auto& [name, terms] : english) {
        const auto file = language.find(name);
        // A missing file is reported once, and not again for each term in it.
        if (file == language.end()) {
            ADD_FAILURE() << code << " lacks " << name;
            continue;
        }
        for (const auto& [term, text] : terms) {
            const auto translated = file->second.find(term);
            if (translated == file->second.end()) {
                ADD_FAILURE() << code << "/" << name << " lacks \"" << term << "\"";
                continue;
            }
            // An empty text whose English has placeholders fails here and again in the next check.
            EXPECT_FALSE(translated->second.empty()) << code << "/" << name << ": \"" << term << "\" is empty";
            EXPECT_EQ(Listed(Placeholders(translated->second)), Listed(Placeholders(text)))
                << code << "/" << name << ": \"" << term << "\" = \"" << translated->second << "\"";
        }
        // The other direction: what the translation has beyond English.
        for (const auto& [term, text] : file->second)
            EXPECT_TRUE(terms.contains(term)) << code << "/" << name << " has \"" << term << "\", which English lacks";
    }
    // An extra file is reported by its name alone, without its terms.
    for (const auto& [name, terms] : language)
        EXPECT_TRUE(english.contains(name)) << code << " has " << name << ", which English lacks";
}

// Without the file the list is empty, and the search for "en" in the first test then fails.
std::vector<std::string> Codes() {
    const auto codes = nlohmann::json::parse(engine::content::ReadText("text/locales.json").value_or("[]"));
    return codes.get<std::vector<std::string>>();
}

} // namespace

TEST(Locales, EveryLanguageHasEnglishTermsAndPlaceholders) {
    const std::vector<std::string> codes = Codes();
    ASSERT_NE(std::ranges::find(codes, "en"), codes.end());
    const Files english = ReadLanguage("en");
    // With no English to compare with, every file of every language would be reported as extra, so
    // the test stops here.
    ASSERT_FALSE(english.empty());

    std::set<std::string> untranslated;
    for (const std::string& code : codes) {
        if (code == "en")
            continue;
        const Files language = ReadLanguage(code);
        // A file that could not be read has already been reported by ReadLanguage, so the skip
        // does not hide it.
        if (language.empty()) {
            untranslated.insert(code);
            continue;
        }
        SCOPED_TRACE(code);
        ExpectMatchesEnglish(code, language, english);
    }
    std::cout << "Shown in English, with no texts of their own yet: " << Listed(untranslated) << "\n";
}

// A term given in two files would be read from whichever loads last, so one of its uses would show the other's
// words. Each term has one file in each language.
TEST(Locales, EachTermLivesInOneFile) {
    for (const std::string& code : Codes()) {
        std::map<std::string, std::string> fileOfTerm;
        for (const auto& [name, terms] : ReadLanguage(code))
            for (const auto& [term, text] : terms) {
                // emplace leaves an existing entry as it is, so the iterator points to the file
                // that had the term first. For a term in both goals.json and hud.json, the message
                // names goals.json and then hud.json, as the files come in order of name.
                const auto [where, added] = fileOfTerm.emplace(term, name);
                EXPECT_TRUE(added) << code << ": \"" << term << "\" is in both " << where->second << " and " << name;
            }
    }
}

// The check itself, on a small made-up language: each fault is caught and named.
TEST(Locales, ComparisonFindsEachFault) {
    const Files english = {{"hud.json", {{"Hud/Level", "Level {0}"}, {"Hud/Shop", "Shop"}}},
                           {"goals.json", {{"Goal/Create", "Make {#} {PLURAL}"}}}};
    const Files good = {{"hud.json", {{"Hud/Level", "Niveau {0}"}, {"Hud/Shop", "Boutique"}}},
                        {"goals.json", {{"Goal/Create", "{PLURAL} : {#}"}}}};
    // A faultless language must raise nothing, even with its placeholders in another order than in
    // English.
    ExpectMatchesEnglish("xx", good, english);

    struct Case {
        // A piece of the failure message that the case must produce.
        const char* fault;
        Files language;
    };
    // Each case departs from English in one way that raises exactly one failure. The emptied text
    // is therefore Hud/Shop, which has no placeholders; an empty Hud/Level would fail twice.
    const Case cases[] = {
        {"lacks goals.json", {{"hud.json", good.at("hud.json")}}},
        {"lacks \"Hud/Shop\"", {{"hud.json", {{"Hud/Level", "Niveau {0}"}}}, {"goals.json", good.at("goals.json")}}},
        {"is empty",
         {{"hud.json", {{"Hud/Level", "Niveau {0}"}, {"Hud/Shop", ""}}}, {"goals.json", good.at("goals.json")}}},
        {"Niveau",
         {{"hud.json", {{"Hud/Level", "Niveau"}, {"Hud/Shop", "Boutique"}}}, {"goals.json", good.at("goals.json")}}},
        {"{1}",
         {{"hud.json", {{"Hud/Level", "Niveau {1}"}, {"Hud/Shop", "Boutique"}}},
          {"goals.json", good.at("goals.json")}}},
        {"which English lacks",
         {{"hud.json", {{"Hud/Level", "Niveau {0}"}, {"Hud/Shop", "B"}, {"Hud/Extra", "E"}}},
          {"goals.json", good.at("goals.json")}}},
        {"tips.json, which English lacks",
         {{"hud.json", good.at("hud.json")}, {"goals.json", good.at("goals.json")}, {"tips.json", {}}}},
    };
    for (const Case& test : cases) {
        // Declared outside the block below, so that the results outlive the reporter that fills
        // them.
        testing::TestPartResultArray failures;
        {
            // While this object lives, failures go to the list instead of failing the test. The
            // block ends before the checks that follow, or their own failures would be caught as
            // well.
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            ExpectMatchesEnglish("xx", test.language, english);
        }
        // Has to stop the test, since the next check reads the first result and needs it to be
        // there.
        ASSERT_EQ(failures.size(), 1) << test.fault;
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(test.fault), std::string::npos)
            << failures.GetTestPartResult(0).message();
    }
}
