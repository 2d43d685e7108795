#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/core/shared.h"

#include <optional>
#include <string>
#include <vector>

// One element of a map or tileset file.
class XmlDataItem {
public:
    using Item = engine::Shared<XmlDataItem>;

    std::optional<std::string> Attribute(std::string_view attribute) const;
    bool HasAttribute(std::string_view attribute) const { return Attributes.ContainsKey(attribute); }
    // 0 when it is missing; throws for a text that is no number.
    int AttributeInt32(std::string_view attribute) const;
    // 0 when it is missing or no number.
    float AttributeFloat(std::string_view attribute) const;

    // Null when there is none.
    Item GetFirstElementWithName(std::string_view elementName) const;
    std::string GetTextFromFirstElementWithName(std::string_view elementName) const;
    int GetTextAsIntFromFirstElementWithName(std::string_view elementName) const;
    // Throws when there is none.
    const std::vector<Item>& RequiredElements(std::string_view elementName) const;

    // Valid for as long as the document is.
    const XmlDataItem* Parent = nullptr;
    // The children by name, each list in document order.
    UberDictionary<std::string, std::vector<Item>> DataItems{"DataItems"};
    UberDictionary<std::string, std::string> Attributes{"Attributes"};
    std::string Name;
    std::string Text;
};

// An XML asset as a tree of elements.
class LoadedXmlData {
public:
    LoadedXmlData() = default;
    // Reads the asset whose address is `levelID`, or without one the built-in resource at `path`. Throws for a text
    // that is not well-formed.
    explicit LoadedXmlData(const std::string& path, bool isEncry = false, const std::string& levelID = {});

    void BuildLoadedXmlData(std::string_view text);
    // A nameless item that holds the root element.
    const XmlDataItem& Data() const { return *mData; }

    // There was no text to read.
    bool HadLoadError = false;

private:
    engine::Shared<XmlDataItem> mData = engine::MakeShared<XmlDataItem>();
};
