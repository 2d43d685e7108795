/*
 * Checks translations against a running Apertium service, and separately the table from the game's
 * language codes to Apertium's, which needs no service and so stays outside the fixture.
 */
#include "cloud/apertium_translator.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// Needs an Apertium web service with the English-Spanish pair, named by FERNHOLLOW_TEST_APERTIUM
// ("http://127.0.0.1:2737"): `apertium-apy /usr/share/apertium/modes` once apertium-apy and apertium-eng-spa are
// installed.
class ApertiumTranslatorTest : public testing::Test {
protected:
    void SetUp() override {
        const char* address = std::getenv("FERNHOLLOW_TEST_APERTIUM");
        // An empty variable counts as unset. Skipping here also keeps the test body from
        // dereferencing an empty translator.
        if (!address || !*address)
            GTEST_SKIP() << "FERNHOLLOW_TEST_APERTIUM names no Apertium service";
        translator.emplace(address);
    }

    std::optional<cloud::ApertiumTranslator> translator;
};

TEST_F(ApertiumTranslatorTest, ALineIsReadFromTheLanguageThatKnowsMostOfItsWords) {
    EXPECT_THAT(translator->Translate("hello friends", "es"), testing::Optional(testing::HasSubstr("hola")));
    EXPECT_THAT(translator->Translate("hola amigos", "en"), testing::Optional(testing::HasSubstr("hello")));
    // Words it cannot read, or a target without a pair, give nullopt rather than the text
    // unchanged.
    EXPECT_EQ(translator->Translate("qwzx vbnm", "es"), std::nullopt);
    EXPECT_EQ(translator->Translate("hello", "de"), std::nullopt);
}

TEST(ApertiumLanguages, TheGamesCodesAreNamedAsApertiumNamesThem) {
    EXPECT_EQ(cloud::ApertiumTranslator::LanguageOf("de"), "deu");
    // A script or region suffix, after a hyphen or an underscore, does not alter the result.
    EXPECT_EQ(cloud::ApertiumTranslator::LanguageOf("zh-Hans"), "zho");
    EXPECT_EQ(cloud::ApertiumTranslator::LanguageOf("pt_BR"), "por");
    EXPECT_EQ(cloud::ApertiumTranslator::LanguageOf("xx"), "");
}

} // namespace
