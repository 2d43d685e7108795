/*
 * Shows a word in a colour while a rig clip plays, then hides the object when that clip completes.
 * ShowEffect and ShowShuffling both go through Show.
 */
#include "match3/view/effects/combo_anim.h"

#include "engine/canvas/text.h"
#include "engine/rig/rig.h"
#include "settings/audio/audio_manager.h"

namespace match3 {

REGISTER_COMPONENT(ComboAnim);

void ComboAnim::Describe(Fields& fields) {
    fields.Add("wordSpine", wordSpine);
    fields.Add("wordText", wordText);
    fields.Add("wordColors", m_wordColors);
}

float ComboAnim::ShowEffect(std::string_view animName) {
    static const std::vector<std::string_view> kWords{"cool", "good", "great", "excellent", "perfect"};
    // An unknown name gives -1, which is raised to 0 and shown as "cool". "great" has rank 2, so
    // it plays "combo_3" in colour 3, as colour 0 is for shuffling.
    const int rank = std::max(engine::IndexOf(kWords, animName), 0);
    Show(kWords[rank], fmt::format("combo_{}", rank + 1), m_wordColors.at(rank + 1));
    // A rank beyond the list of sounds shows its word silently.
    if (rank < AudioManager::combos.Count())
        AudioManager::Instance()->Play(AudioManager::combos[rank]);
    return wordSpine->Current()->ClipTime();
}

void ComboAnim::ShowShuffling() {
    Show("shuffling", "shuffling", m_wordColors.at(0));
}

void ComboAnim::Show(std::string_view word, std::string_view clip, Color color) {
    Object()->SetActive(true);
    wordText->SetTerm(fmt::format("UI/Match3/Combo/{}", word));
    wordText->gradient = color;
    wordSpine->Play(clip)->Completed.Subscribe(this, &ComboAnim::Hide);
}

} // namespace match3
