#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"

#include <vector>

namespace engine {
class Text;
}

namespace host {

// A phone shows the player's achievements and leaderboards on screens of its own; the desktop host draws them as a
// card over the game: a row for each, with its picture, its name and how far it has come or the player's place.
// Escape, the close button or a tap beside the card closes it, and the game underneath hears nothing of that.
class ScoresCard : public Component {
public:
    struct Row {
        std::string picture;
        std::string name;
        std::string detail;  // the words beside the bar, or under the name when there is no bar
        float progress = -1; // from 0 to 1; below 0 for no bar
        bool done = false;
    };

    // The cloud's answers: {"achievements": [{"id", "steps"}]}, steps from 0 to 100, and
    // {"boards": [{"board", "score", "place", "of"}]}. Every achievement and board of the host's table is listed, and
    // after them any other that the cloud knows, by its id.
    static Ref<ScoresCard> ShowAchievements(const engine::Json& answer);
    static Ref<ScoresCard> ShowLeaderboards(const engine::Json& answer);
    // Replaces a card that is up already.
    static Ref<ScoresCard> Open(const std::string& titleTerm, const std::vector<Row>& rows);

    void Describe(Fields& fields) override;
    void OnCloseTapped();

private:
    void Fill(const std::string& titleTerm, const std::vector<Row>& rows);
    void OnInput();

    static inline Ref<ScoresCard> s_open;
    Ref<engine::Text> title;
    Ref<SceneObject> rows;
};

} // namespace host
