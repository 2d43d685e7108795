/*
 * Reads an XML text into a tree of XmlDataItem and answers lookups in it. The constructor gets the
 * text, BuildLoadedXmlData parses it with pugixml, and AddContent copies the result into items of
 * its own, so the tree outlives the parser's document. A text that is missing or empty only sets
 * HadLoadError, while a malformed one throws.
 */
#include "game/maps/loaded_xml_data.h"

#include "engine/assets/assets.h"
#include "engine/values/numbers.h"
#include "platform/assets/asset_fetch_system.h"

#include <pugixml.hpp>

using engine::TextAsset;

namespace {

std::string ReadText(const std::string& path, const std::string& levelID) {
    if (levelID.empty()) {
        const auto asset = engine::Assets::Get<TextAsset>(path);
        return asset ? asset->text : std::string();
    }
    std::string text;
    auto& assets = AssetFetchSystem::Instance();
    // The callback fills a local, so this relies on a load that calls back before LoadAsset
    // returns. The text is copied, so the asset can be released at once.
    assets.Release(
        assets.LoadAsset<TextAsset>(levelID, [&text](const Shared<TextAsset>& asset) { text = asset->text; }));
    return text;
}

void AddContent(XmlDataItem& item, const pugi::xml_node& node) {
    for (const pugi::xml_node child : node.children()) {
        // A later run of text replaces an earlier one: `<a>x<b/>y</a>` leaves "y". CDATA is
        // another node type and is passed over.
        if (child.type() == pugi::node_pcdata)
            item.Text = child.value();
        if (child.type() != pugi::node_element)
            continue;

        const auto element = MakeShared<XmlDataItem>();
        // A plain pointer, since the parent already holds the child through DataItems.
        element->Parent = &item;
        element->Name = child.name();
        for (const pugi::xml_attribute attribute : child.attributes())
            element->Attributes.Set(attribute.name(), attribute.value());
        item.DataItems.GetOrAdd(element->Name).push_back(element);
        AddContent(*element, child);
    }
}

} // namespace

std::optional<std::string> XmlDataItem::Attribute(std::string_view attribute) const {
    const std::string* text = Attributes.Find(attribute);
    return text ? std::optional(*text) : std::nullopt;
}

int XmlDataItem::AttributeInt32(std::string_view attribute) const {
    // The check tells a missing attribute, which gives 0, from a malformed one, which has to
    // throw.
    return HasAttribute(attribute) ? engine::ParseInt(Attributes[attribute]) : 0;
}

float XmlDataItem::AttributeFloat(std::string_view attribute) const {
    return engine::TryParseFloat(Attributes[attribute]).value_or(0);
}

XmlDataItem::Item XmlDataItem::GetFirstElementWithName(std::string_view elementName) const {
    const std::vector<Item>& elements = DataItems[elementName];
    return elements.empty() ? nullptr : elements.front();
}

std::string XmlDataItem::GetTextFromFirstElementWithName(std::string_view elementName) const {
    const Item element = GetFirstElementWithName(elementName);
    return element ? element->Text : std::string();
}

int XmlDataItem::GetTextAsIntFromFirstElementWithName(std::string_view elementName) const {
    // A missing element and an empty one look the same here: both hand ParseInt an empty text.
    return engine::ParseInt(GetTextFromFirstElementWithName(elementName));
}

const std::vector<XmlDataItem::Item>& XmlDataItem::RequiredElements(std::string_view elementName) const {
    // Relies on the lookup giving an empty list for an unknown name.
    const std::vector<Item>& elements = DataItems[elementName];
    if (elements.empty())
        throw std::runtime_error(fmt::format("there is no <{}> element", elementName));
    return elements;
}

LoadedXmlData::LoadedXmlData(const std::string& path, bool /*isEncry*/, const std::string& levelID) {
    const std::string text = ReadText(path, levelID);
    // The tree then stays empty, so RequiredElements on Data() throws for any name.
    HadLoadError = text.empty();
    if (!HadLoadError)
        BuildLoadedXmlData(text);
}

void LoadedXmlData::BuildLoadedXmlData(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw std::runtime_error(fmt::format("bad XML at byte {}: {}", result.offset, result.description()));
    // Adds to the tree that is there, so a second call would put its root element beside the
    // first.
    AddContent(*mData, document);
}
