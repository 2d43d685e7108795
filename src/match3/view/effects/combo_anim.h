#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
class Text;
} // namespace engine

namespace match3 {

// The word of praise after a long cascade, and the one for a shuffle. It hides itself when its clip ends.
class ComboAnim : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Rig> wordSpine;
    Ref<engine::Text> wordText; // Rides on the rig, so that the word can be in the player's language.

    // "cool", "good", "great", "excellent" or "perfect". Gives how far the clip has played.
    float ShowEffect(std::string_view animName);
    void ShowShuffling();
    void Hide() { Object()->SetActive(false); }

private:
    void Show(std::string_view word, std::string_view clip, Color color);

    std::vector<Color> m_wordColors; // For a shuffle, then for the five words.
};

} // namespace match3
