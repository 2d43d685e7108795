// Every object's description, in every language, fits the object bar's description box and the shop card's at a size
// no smaller than each label allows. The boxes and the sizes are read from the templates, so that the test follows a
// change to them.

#include "engine/assets/content.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <regex>
#include <sstream>

namespace {

using engine::TextFormat, engine::TextLayout;

// In ems: the room above and below the letters that a tight box may leave out, and the slack of rounding, as the
// layout allows them.
constexpr float kLeading = 0.2f;
constexpr float kSlack = 0.01f;

std::vector<float> Numbers(const char* list) {
    std::vector<float> numbers;
    std::istringstream in(list);
    for (std::string number; std::getline(in, number, ',');)
        numbers.push_back(std::stof(number));
    return numbers;
}

struct DescriptionBox {
    engine::Vector2 size{0};
    TextFormat format;
};

DescriptionBox ReadBox() {
    const std::string xml = engine::content::ReadText("templates/ui/hud_bars.xml").value_or("");
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    const pugi::xml_node bar = document.select_node("//Template[@address='ObjectInfoBar']").node();
    const pugi::xml_node label = bar.select_node(".//Text[@name='Description']").node();
    const std::vector<float> barSize = Numbers(bar.child("Object").attribute("size").value());
    // Left, bottom, right, top.
    const std::vector<float> inset = Numbers(label.attribute("inset").value());
    EXPECT_EQ(barSize.size(), 2u);
    EXPECT_EQ(inset.size(), 4u);
    if (barSize.size() != 2 || inset.size() != 4)
        return {};
    DescriptionBox box;
    box.size = {barSize[0] - inset[0] - inset[2], barSize[1] - inset[1] - inset[3]};
    box.format.fontSize = label.attribute("fontSize").as_float();
    box.format.minFontSize = label.attribute("minFontSize").as_float();
    box.format.alignment = engine::Alignment::TopLeft;
    return box;
}

// Lays out every object's description in every language in the box, and counts those it checked.
int ExpectEveryDescriptionFits(const DescriptionBox& box, const char* where) {
    // What the game fills in is a number or a name of about this length.
    static const std::regex placeholder(R"(\{[^{}]*\})");
    const auto codes = nlohmann::json::parse(engine::content::ReadText("text/locales.json").value_or("[]"));
    EXPECT_FALSE(codes.empty());
    int checked = 0;
    for (const auto& entry : codes) {
        const std::string code = entry.get<std::string>();
        const auto terms = nlohmann::json::parse(
            engine::content::ReadText("text/" + code + "/garden_objects.json").value_or("{}"), nullptr, false);
        EXPECT_TRUE(terms.is_object()) << code;
        if (!terms.is_object())
            continue;
        for (const auto& [term, value] : terms.items()) {
            if (!term.starts_with("Obj/Desc/") || !value.is_string())
                continue;
            const std::string text = std::regex_replace(value.get<std::string>(), placeholder, "4,096");
            const TextLayout layout =
                TextLayout::Build(engine::ShapedText(engine::RichText::Parse(text), code), box.format, box.size);
            const float em = layout.fontSize;
            EXPECT_TRUE(layout.size.x - kSlack * em <= box.size.x &&
                        layout.size.y - (kLeading + kSlack) * em <= box.size.y)
                << where << ": " << code << " " << term << " needs " << layout.size.x << " x " << layout.size.y
                << " at " << em << ", the box is " << box.size.x << " x " << box.size.y;
            ++checked;
        }
    }
    return checked;
}

TEST(ObjectBar, EveryDescriptionFitsInEveryLanguage) {
    const DescriptionBox box = ReadBox();
    ASSERT_GT(box.format.minFontSize, 0) << "the description keeps a readable smallest size";
    ASSERT_GT(box.size.y, box.format.fontSize);
    EXPECT_GT(ExpectEveryDescriptionFits(box, "the object bar"), 17 * 100);
}

// The shop's cards show the same descriptions, in a box of their own between the count left and the price.
TEST(ObjectBar, EveryDescriptionFitsTheShopCardInEveryLanguage) {
    const std::string xml = engine::content::ReadText("templates/ui/shops.xml").value_or("");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.c_str()));
    const pugi::xml_node label =
        document.select_node("//Template[@address='/_shop_item_card']//Text[@name='Description']").node();
    ASSERT_TRUE(label);
    const std::vector<float> size = Numbers(label.attribute("size").value());
    ASSERT_EQ(size.size(), 2u);
    DescriptionBox box;
    box.size = {size[0], size[1]};
    box.format.fontSize = label.attribute("fontSize").as_float();
    box.format.minFontSize = label.attribute("minFontSize").as_float();
    box.format.alignment = engine::Alignment::Center;
    ASSERT_GT(box.format.minFontSize, 0) << "the description keeps a readable smallest size";
    EXPECT_GT(ExpectEveryDescriptionFits(box, "the shop card"), 17 * 100);
}

} // namespace
