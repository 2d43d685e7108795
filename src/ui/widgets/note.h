#pragma once

#include "engine/prelude.h"

namespace engine {
class Picture;
}
namespace pugi {
class xml_node;
}

// A remark that a designer has attached to an object, and how it is laid out for reading. The game does not show it.
class Note : public Component {
public:
    void Describe(Fields& fields) override;

    std::string title() const { return (isPrefab ? "Prefab: " : "") + Object()->Name(); }
    uint64_t instanceID() const { return Object().Id(); }

    // Appends it to `doc` as an element "Note".
    pugi::xml_node GetNode(pugi::xml_node doc) const;
    // A flag or number that cannot be read keeps its value.
    void SetNode(pugi::xml_node node);

    std::string text;
    std::vector<std::string> tags;
    std::string tagsStr;
    std::string iconPath;
    Shared<engine::Picture> icon;
    bool isPrefab = false;

    bool expanded = true;
    bool lockHeight = false;
    bool wordWrap = false;
    float height = 45;
    float managerHeight = 45;
    Vector2 scrollPos{0};
    Vector2 managerScrollPos{0};

private:
    // Calls `visit` with the name and the member of each flag and number of the XML form.
    static void VisitLayout(auto& note, auto visit);
};
