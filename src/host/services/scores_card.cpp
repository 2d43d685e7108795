/*
 * Turns the cloud's answer about achievements or leaderboards into rows and shows them on a card
 * over the game. ShowAchievements and ShowLeaderboards index the answer by id, and RowsOf merges
 * that with the host's own table, calling back for the text of each row. Open then builds the
 * card, fills it and listens for the back key. The card that is up is held in s_open, which Open
 * replaces and OnCloseTapped clears.
 */
#include "host/services/scores_card.h"

#include "engine/assets/content.h"
#include "engine/canvas/ui.h"
#include "engine/locale/locale.h"
#include "engine/scene/world.h"
#include "engine/values/strings.h"
#include "host/services/back_key.h"
#include "host/services/card_showing.h"

#include <fmt/format.h>

#include <map>

namespace host {

REGISTER_COMPONENT(ScoresCard);

namespace {

using engine::Json;
constexpr auto kDefaultPicture = "ui/icon_star";

// What the phone's screens show of each achievement and leaderboard, in their order: its id and picture. Its name is
// the term "Host/Achievement/<id>" or "Host/Leaderboard/<id>".
std::vector<std::pair<std::string, std::string>> Listed(std::string_view section) {
    // A table that cannot be read or parsed, or whose section is not an array, gives an empty
    // list; the card then shows just what the cloud reported.
    const std::optional<Json> table = Json::TryParse(engine::content::ReadText("host_scores.json").value_or("{}"));
    std::vector<std::pair<std::string, std::string>> listed;
    const Json* entries = table && table->IsObject() ? table->Find(section) : nullptr;
    if (entries && entries->IsArray()) {
        for (const Json& entry : entries->Items())
            listed.emplace_back(entry.GetString("id"), entry.GetString("picture", kDefaultPicture));
    }
    return listed;
}

std::string NameOf(std::string_view kind, const std::string& id) {
    const std::string term = fmt::format("Host/{}/{}", kind, id);
    // An id without a term is shown as it stands, which keeps an entry that only the cloud knows
    // readable.
    return engine::Locale::HasTerm(term) ? std::string(engine::Locale::Text(term)) : id;
}

// The table's entries first, then those of the cloud that it lacks.
template <typename Reported, typename MakeRow>
std::vector<ScoresCard::Row> RowsOf(std::string_view section, std::map<std::string, Reported> reported,
                                    MakeRow makeRow) {
    // The map is taken by value because matched entries are erased from it: what is left after the
    // table's pass is what the table lacks, and it follows in order of id. The pointer given to
    // makeRow is good only during that call, as the erase comes right after.
    std::vector<ScoresCard::Row> rows;
    for (const auto& [id, picture] : Listed(section)) {
        const auto found = reported.find(id);
        rows.push_back(makeRow(id, picture, found == reported.end() ? nullptr : &found->second));
        if (found != reported.end())
            reported.erase(found);
    }
    for (const auto& [id, value] : reported)
        rows.push_back(makeRow(id, kDefaultPicture, &value));
    return rows;
}

} // namespace

Ref<ScoresCard> ScoresCard::ShowAchievements(const Json& answer) {
    std::map<std::string, std::int64_t> steps;
    // Clamping keeps the bar within its range: 130 steps count as 100. If an id comes twice, the
    // later row wins.
    for (const Json& row : answer["achievements"].Items())
        steps[row.GetString("id")] = std::clamp<std::int64_t>(row.GetLong("steps"), 0, 100);
    const auto rows = RowsOf("achievements", steps,
                             [](const std::string& id, const std::string& picture, const std::int64_t* reached) {
                                 // An achievement the cloud did not report counts as 0 steps. With
                                 // 72 steps the row reads "72%", its bar stands at 0.72 and it is
                                 // not done.
                                 const std::int64_t step = reached ? *reached : 0;
                                 return Row{picture, NameOf("Achievement", id), fmt::format("{}%", step),
                                            static_cast<float>(step) / 100, step >= 100};
                             });
    return Open("ScreenUI/Setting/Achievements", rows);
}

Ref<ScoresCard> ScoresCard::ShowLeaderboards(const Json& answer) {
    std::map<std::string, Json> boards;
    for (const Json& row : answer["boards"].Items())
        boards[row.GetString("board")] = row;
    const auto rows =
        RowsOf("leaderboards", boards, [](const std::string& id, const std::string& picture, const Json* standing) {
            // Progress is left at its default of -1, so Fill shows the detail text in place of a
            // bar. Without a standing that text stays the "NoScore" term.
            Row row{picture, NameOf("Leaderboard", id), std::string(engine::Locale::Text("Host/Scores/NoScore"))};
            if (!standing)
                return row;
            const std::int64_t place = standing->GetLong("place");
            row.name += fmt::format("  {}", standing->GetLong("score"));
            row.detail = engine::Replace(
                engine::Replace(engine::Locale::Text("Host/Scores/Place"), "{0}", std::to_string(place)), "{1}",
                std::to_string(standing->GetLong("of")));
            return row;
        });
    return Open("ScreenUI/Setting/Leaderboards", rows);
}

Ref<ScoresCard> ScoresCard::Open(const std::string& titleTerm, const std::vector<Row>& rows) {
    // The old card goes first, since s_open is about to point to the new one.
    if (s_open)
        Destroy(s_open->Object());
    const Ref<SceneObject> object = Instantiate("host/scores");
    object->KeepAcrossScenes();
    s_open = object->GetComponent<ScoresCard>();
    s_open->Fill(titleTerm, rows);
    ShowOnceRead(object);
    // Heard before the game's updates, so that the Escape that closes the card goes no further.
    engine::World::On(engine::Phase::Input).Subscribe(s_open.Get(), &ScoresCard::OnInput);
    return s_open;
}

void ScoresCard::Describe(Fields& fields) {
    fields.Add("title", title);
    fields.Add("rows", rows);
    fields.Handler("OnCloseTapped", this, &ScoresCard::OnCloseTapped);
}

void ScoresCard::Fill(const std::string& titleTerm, const std::vector<Row>& list) {
    title->SetTerm(titleTerm);
    for (const Row& row : list) {
        const Ref<SceneObject> line = Instantiate("host/score_row", rows);
        const Ref<engine::Image> picture = line->Find("Picture")->GetComponent<engine::Image>();
        picture->SetPicture(row.picture);
        // Only an achievement with no steps has exactly 0 here; a leaderboard row has -1 and keeps
        // its colours.
        if (row.progress == 0)
            picture->SetMaterial(engine::Material::Get("grey"));
        line->Find("Name")->GetComponent<engine::Text>()->SetText(row.name);
        // The bar and the detail line exclude each other, and the same text goes to whichever is
        // shown.
        const bool hasBar = row.progress >= 0;
        line->Find("Bar")->SetActive(hasBar);
        line->Find("Detail")->SetActive(!hasBar);
        if (hasBar) {
            line->Find("Bar")->GetComponent<engine::Slider>()->SetValue(row.progress);
            line->Find("Bar/Label")->GetComponent<engine::Text>()->SetText(row.detail);
        } else {
            line->Find("Detail")->GetComponent<engine::Text>()->SetText(row.detail);
        }
        line->Find("Done")->SetActive(row.done);
    }
}

void ScoresCard::OnInput() {
    if (TakeBackKey())
        OnCloseTapped();
}

void ScoresCard::OnCloseTapped() {
    // A card that has already been replaced must not clear the reference to its successor.
    if (s_open.Get() == this)
        s_open = nullptr;
    Destroy(Object());
}

} // namespace host
