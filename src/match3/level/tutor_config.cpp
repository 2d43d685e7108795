/*
 * Converts a tutorial step between its JSON record, the struct and a printable text. All three
 * directions go through `ForEachField`, which pairs each key with its member, while the overloads
 * of `Read`, `JsonOf` and `TextOf` pick the conversion by the member's type. A field added to that
 * one list is therefore read, required, written and printed.
 */
#include "match3/level/tutor_config.h"

#include "match3/model/config/config_reader.h"

namespace match3 {
namespace {

using Cells = std::vector<GridPosition>;

// The one text that a file keeps as a list.
constexpr std::string_view kHighlightKey = "gameObjNames";

// Calls `visit(key, field)` in the order of the file.
void ForEachField(auto& step, const auto& visit) {
    // `step` may be const or not, so the same list serves reading and writing. The visitor must
    // accept an int, a string and a list of cells. `tutorName` is left out because it is not part
    // of the record.
    visit("id", step.id);
    visit("actLv", step.actLv);
    visit("actScene", step.actScene);
    visit("tutoIndex", step.tutoIndex);
    visit("nextIndex", step.nextIndex);
    visit("actNext", step.actNext);
    visit("delayActive", step.delayActive);
    visit("isBlock", step.isBlock);
    visit("trigger", step.trigger);
    visit("tiggermove", step.tiggermove);
    visit("resetIndex", step.resetIndex);
    visit("isMask", step.isMask);
    visit("touchDelay", step.touchDelay);
    visit("tutoType", step.tutoType);
    visit("delayShow", step.delayShow);
    visit("hightCells", step.hightCells);
    visit("ctrlCells", step.ctrlCells);
    visit("gameObjNames", step.gameObjNames);
    visit("introPos", step.introPos);
    visit("introOffest", step.introOffest);
    visit("showContinue", step.showContinue);
    visit("continuePos", step.continuePos);
    visit("arrowDir", step.arrowDir);
    visit("showCenterBox", step.showCenterBox);
    visit("title", step.title);
    visit("desc", step.desc);
    visit("img", step.img);
    visit("npc", step.npc);
    visit("npcPos", step.npcPos);
    visit("showContinuebtn", step.showContinuebtn);
    visit("isShowOnce", step.isShowOnce);
    visit("useProp", step.useProp);
}

void Read(const Json& value, int& field) {
    field = value.AsInt();
}

void Read(const Json& value, std::string& field) {
    // Text may come plain or as a list, of which only the first element is kept: ["moves"] and
    // "moves" both give "moves".
    field = value.IsArray() ? value[0].AsString() : value.AsString();
}

void Read(const Json& value, Cells& field) {
    field = TutorConfig::ListToArray(value);
}

Json JsonOf(const auto& field) {
    return field;
}

Json JsonOf(const Cells& cells) {
    std::vector<std::vector<int>> pairs;
    // Cells (3,4) and (3,5) become [[3,4],[3,5]], the form that `ListToArray` reads back.
    for (const GridPosition cell : cells)
        pairs.push_back({cell.row, cell.col});
    return pairs;
}

std::string TextOf(const auto& field) {
    return fmt::to_string(field);
}

std::string TextOf(const Cells& cells) {
    std::string text;
    // Each cell ends in a space, the last one too: "[3,4] [3,5] ".
    for (const GridPosition cell : cells)
        text += fmt::format("[{},{}] ", cell.row, cell.col);
    return text;
}

} // namespace

TutorConfig::TutorConfig(const Json& step, std::string name) : tutorName(std::move(name)) {
    ForEachField(*this, [&](std::string_view key, auto& field) {
        // Every key is required, even those whose member has a default. The first one lacking in
        // list order ends the construction, and the message can name the step because `tutorName`
        // is set before this body runs.
        if (!step.Has(key))
            throw ConfigError(fmt::format("the tutorial step \"{}\" lacks \"{}\"", tutorName, key));
        Read(step[key], field);
    });
}

Cells TutorConfig::ListToArray(const Json& list) {
    Cells cells;
    for (const Json& pair : list.Items())
        cells.push_back({pair[0].AsInt(), pair[1].AsInt()});
    return cells;
}

Json TutorConfig::GetConfigDict() const {
    Json record = Json::Object();
    ForEachField(*this, [&](std::string_view key, const auto& field) { record.Set(key, JsonOf(field)); });
    // The loop has stored this field as plain text. It is set again as a list of one, so this line
    // must stay after the loop.
    record.Set(kHighlightKey, std::vector{gameObjNames});
    return record;
}

std::string TutorConfig::ToString() const {
    std::string text = "tutorName:" + tutorName;
    ForEachField(*this, [&](std::string_view key, const auto& field) {
        // `img` is the one record field left out of the text.
        if (key != "img")
            text += fmt::format("\n{}:{}", key, TextOf(field));
    });
    return text;
}

} // namespace match3
