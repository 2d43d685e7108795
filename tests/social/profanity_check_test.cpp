/*
 * Checks the name and chat filters against the word lists that the game ships. Names are searched
 * for blocked words inside them after disguises are undone, unless the whole name is an allowed
 * word, while chat lines are compared word by word.
 */
#include "services/utils/profanity_check.h"

#include "engine/values/strings.h"

#include <gtest/gtest.h>

namespace {

// The game's own lists, as the content ships them.
TEST(ProfanityCheckTest, TheListsAreLowerCaseWordsAndEachAllowedWordIsOneTheBlockListCatches) {
    const auto& blocked = ProfanityCheck::K_BAD_NAMES();
    EXPECT_GT(blocked.size(), 1400u);
    for (const std::string& word : blocked) {
        EXPECT_EQ(word, engine::ToLower(word));
        EXPECT_FALSE(engine::Contains(word, " ")) << word;
    }
    int holdingABlockedWord = 0;
    for (const std::string& word : ProfanityCheck::K_SAFE_NAMES()) {
        EXPECT_FALSE(ProfanityCheck::IsProfane(word)) << word;
        // With one more character the name is no longer exactly the allowed word.
        holdingABlockedWord += ProfanityCheck::IsProfane(word + " ") ? 1 : 0;
    }
    EXPECT_EQ(ProfanityCheck::K_SAFE_NAMES().size(), 28u);
    // Two of the 28 allowed words may go uncaught by the block list; the rest must hold a blocked
    // word, or allowing them would have no effect.
    EXPECT_GE(holdingABlockedWord, 26);
}

TEST(ProfanityCheckTest, RefusesDisguisedNamesAndKeepsGardenNames) {
    // "Peacocks" is refused here and "Peacock" kept below, because the allowance covers the exact
    // word and not longer names that contain it.
    for (const char* name : {"Sh1tHead", "F.U.C.K", "pussy cat", "Scheisse", "cabron", "cazzo king", "Peacocks"})
        EXPECT_TRUE(ProfanityCheck::IsProfane(name)) << name;
    for (const char* name : {"Sunny Meadow", "Fernhollow", "Peacock", "Butterfly Haven", "Glass Garden", "Raccoon",
                             "Grapevine", "Ромашка", "さくら", "Sue 99"})
        EXPECT_FALSE(ProfanityCheck::IsProfane(name)) << name;
    // Capitals become small, 3 becomes e and the exclamation mark becomes i, while the hyphen
    // stays.
    EXPECT_EQ(ProfanityCheck::GetReducedInput("B3e-Hive!"), "bee-hivei");
}

TEST(ProfanityCheckTest, ChatLinesMatchWholeWordsOfEveryLanguage) {
    EXPECT_TRUE(ProfanityCheck::IsLimitChat("you are a SH1T"));
    EXPECT_TRUE(ProfanityCheck::IsLimitChat("сука"));
    EXPECT_TRUE(ProfanityCheck::IsLimitChat("씨발"));
    // The comma stays part of the word, so "shit," is not equal to the listed word.
    EXPECT_FALSE(ProfanityCheck::IsLimitChat("shit, no"));
    EXPECT_FALSE(ProfanityCheck::IsLimitChat("hello there"));
}

} // namespace
