#include "engine/scene/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

// Texts that templates repeat are kept once, on whichever thread reads them, so that equal ones are one text.
TEST(KeptText, EqualTextsAreOneTextOnEveryThread) {
    const engine::KeptText here("sortingOrder");
    engine::KeptText there;
    std::thread([&] { there = engine::KeptText(std::string("sortingOrder")); }).join();
    EXPECT_EQ(here, there);
    EXPECT_EQ(here.View().data(), there.View().data());
    EXPECT_EQ(there, std::string_view("sortingOrder"));

    EXPECT_FALSE(here == engine::KeptText("sortingorder"));
    EXPECT_TRUE(engine::KeptText("").empty());
    EXPECT_EQ(engine::KeptText(""), engine::KeptText());
    EXPECT_EQ(engine::KeptText().View(), "");
    // A place, kept without looking among those met, is the same text all the same.
    EXPECT_EQ(engine::TemplatePlace("garden.xml:12"), engine::KeptText("garden.xml:12"));
}
