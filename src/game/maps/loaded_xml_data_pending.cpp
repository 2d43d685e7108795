/*
 * Defines the members of the XML tree without their work: each one calls engine::Pending under
 * "game: levels" and gives back an empty value. No text is read, so HadLoadError stays false. A
 * program can link either these definitions or those of loaded_xml_data.cpp, not both.
 */
#include "game/maps/loaded_xml_data.h"

#include "engine/core/pending.h"

std::optional<std::string> XmlDataItem::Attribute(std::string_view) const {
    engine::Pending("game: levels");
    return {};
}

int XmlDataItem::AttributeInt32(std::string_view) const {
    engine::Pending("game: levels");
    return {};
}

float XmlDataItem::AttributeFloat(std::string_view) const {
    engine::Pending("game: levels");
    return {};
}

auto XmlDataItem::GetFirstElementWithName(std::string_view) const -> Item {
    engine::Pending("game: levels");
    return {};
}

std::string XmlDataItem::GetTextFromFirstElementWithName(std::string_view) const {
    engine::Pending("game: levels");
    return {};
}

int XmlDataItem::GetTextAsIntFromFirstElementWithName(std::string_view) const {
    engine::Pending("game: levels");
    return {};
}

auto XmlDataItem::RequiredElements(std::string_view) const -> const std::vector<Item>& {
    engine::Pending("game: levels");
    // Static because the caller gets a reference, which has to outlive the call.
    static std::vector<Item> neutral{};
    return neutral;
}

LoadedXmlData::LoadedXmlData(const std::string&, bool, const std::string&) {
    engine::Pending("game: levels");
}

void LoadedXmlData::BuildLoadedXmlData(std::string_view) {
    engine::Pending("game: levels");
}
