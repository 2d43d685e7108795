#pragma once

#include "engine/canvas/text.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "settings/text/wording.h"

class MatchObjectDefinition;
class UIPanel_MainPanel;

// Small helpers that the sources of the HUD share. A layout may leave any part out, so they all accept an empty one.
namespace hud {

// The tutorials whose start unlocks parts of the HUD.
constexpr auto kTutorFirstEnter = "tutor_first_enter";
constexpr auto kTutorTapCoin = "tutor_tap_coin";
constexpr auto kTutorEnterLevel = "tutor_enter_level";
constexpr auto kTutorTapEggNests = "tutor_tap_egg_nests";

bool HasStarted(const std::string& tutorial);
// The buttons that a tutorial lets into the HUD. The resets show them by these, and whatever else shows one of them
// waits for its tutorial too, since the next reset would otherwise take the button away again.
bool SettingsLetIn();
// The cloud icon stands in for the settings' account button until the settings come in, so that a player who comes
// back on a new device can take up their account and restore its backup before the lessons.
bool CloudIconLetIn();
// The match-3 button, the isles' map and the elf book also want a home.
bool Match3LetIn();
bool LevelPickerLetIn();
bool ElfBookLetIn();
// Empty until the start-up has made it.
Ref<UIPanel_MainPanel> MainPanel();
void OpenPopup(const std::string& panelName);
// In two units, by the server's clock.
std::string TimeUntil(engine::DateTimeOffset end);
std::string TimeUntilMidnight();
// That countdown on a label, worded anew when another language is chosen.
void WriteTimeUntilMidnight(const Ref<engine::Text>& label);
// Logs why the interface could not be set up. What is saved from then on may be unsound, so it stays out of the cloud.
void ReportSetUpFailure(std::string_view step, const std::exception& error);

inline void Show(const Ref<SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

template <std::derived_from<Component> Part>
void Show(const Ref<Part>& part, bool shown) {
    if (part)
        part->Object()->SetActive(shown);
}

// Words that a request or a caller hands over: those made from terms follow a change of language while the label is up.
void Write(const Ref<engine::Text>& label, Wording words);

// Words that follow a change of language by themselves, while the label is up: a term's words, or words that `make`
// puts together from terms and the values that it holds. `make` may run again whenever another language is chosen,
// so it keeps copies, never references.
void WriteTerm(const Ref<engine::Text>& label, std::string term);
void WriteLocalized(const Ref<engine::Text>& label, std::function<std::string()> make);
// A board object's name so; `otherwise` where there is no object.
void WriteName(const Ref<engine::Text>& label, Shared<MatchObjectDefinition> definition, std::string otherwise = {});

} // namespace hud
