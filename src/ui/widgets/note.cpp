/*
 * Turns a note into an XML element and back. GetNode and SetNode each hand a small function of
 * their own to VisitLayout, so one list of names serves both writing and reading. The tags travel
 * as one string joined by semicolons.
 */
#include "ui/widgets/note.h"

#include <pugixml.hpp>

namespace {

void ReadIfValid(std::string_view text, bool& value) {
    value = engine::TryParseBool(text).value_or(value);
}

void ReadIfValid(std::string_view text, float& value) {
    value = engine::TryParseFloat(text).value_or(value);
}

} // namespace

REGISTER_COMPONENT(Note);

void Note::Describe(Fields& fields) {
    fields.Add("text", text);
    fields.Add("tags", tags);
    fields.Add("iconPath", iconPath);
    fields.Add("isPrefab", isPrefab);
}

// `note` is generic because GetNode passes a const note and SetNode a mutable one. After a name is
// changed here, XML written earlier no longer matches it.
void Note::VisitLayout(auto& note, auto visit) {
    visit("expanded", note.expanded);
    visit("lockHeight", note.lockHeight);
    visit("wordWrap", note.wordWrap);
    visit("height", note.height);
    visit("managerHeight", note.managerHeight);
    visit("managerScrollPosX", note.managerScrollPos.x);
    visit("managerScrollPosY", note.managerScrollPos.y);
    visit("scrollPosX", note.scrollPos.x);
    visit("scrollPosY", note.scrollPos.y);
}

pugi::xml_node Note::GetNode(pugi::xml_node doc) const {
    pugi::xml_node node = doc.append_child("Note");
    const auto write = [&](const char* name, const auto& value) {
        node.append_attribute(name).set_value(engine::ToText(value).c_str());
    };
    // SetNode does not read this back, so a note keeps its own object's id.
    write("id", instanceID());
    VisitLayout(*this, write);
    write("icon", iconPath);
    write("tags", engine::Join(";", tags));
    node.append_child(pugi::node_cdata).set_value(text.c_str());
    return node;
}

void Note::SetNode(pugi::xml_node node) {
    text = node.text().get();
    if (const std::string path = node.attribute("icon").value(); path != iconPath) {
        iconPath = path;
        // A picture held for the former path would no longer match. With an unchanged path it is
        // kept.
        icon = nullptr;
    }
    VisitLayout(*this, [&](const char* name, auto& value) { ReadIfValid(node.attribute(name).value(), value); });
    tags = engine::Split(node.attribute("tags").value(), ';');
    tagsStr = engine::Join("; ", tags);
}
